/*
 * Declares the main menu window: menu_ lists every entry with its parent name and a pointer into
 * items_, and each click handler is a member the menu can call. The window keeps references to the
 * run state, dialogs, window host, window factory and file system, so all of them must outlive it.
 * MHelpClick and MenuItem14Click are empty and do nothing when chosen.
 */
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "controls/image.h"
#include "controls/menu_item.h"
#include "controls/window.h"
#include "controls/window_factory.h"
#include "controls/window_host.h"
#include "core/dialogs.h"
#include "core/file_system.h"
#include "core/run_state.h"

namespace tirvo {

// The main window: the menu from which every other window is opened, modally.
class Tmmenu : public Window {
public:
    struct MenuEntry {
        std::string name;
        std::string parent;  // empty on the menu bar
        MenuItem* item;
    };

    Tmmenu(RunState& run, Dialogs& dialogs, WindowHost& host, WindowFactory& windows,
           const FileSystem& files);

    std::string_view className() const override { return "Tmmenu"; }

    Image Image1;
    // The whole menu in the order shown; items reached by name through control<MenuItem>.
    const std::vector<MenuEntry>& MainMenu1() const { return menu_; }
    // Looks the item up by its name among the window's controls, not through menu_.
    MenuItem& item(std::string_view name) const { return control<MenuItem>(name); }

    void MNewClick();
    void MopenClick();
    void MEndClick();
    void MQualClick();
    void McreateCClick();
    void MedCClick();
    void MPartCClick();
    void SubCClick();
    void SuperCClick();
    void MOverlappCClick();
    void MMultipleCClick();
    void MCodeseqClick();
    void MUnusedCClick();
    void MCountCClick();
    void MDefMCClick();
    void MAddMCClick();
    void MRepMCClick();
    void MUndoMCClick();
    void MinsertMCClick();
    void MDelClick();
    void MRepClick();
    void MDelMaCClick();
    void MreconMaCClick();
    void MCreateTClick();
    void MenuItem18Click();
    void MAnFTClick();
    void MAnCTClick();
    void MGenLClick();
    void MSpeakLClick();
    void MConsLClick();
    void MWriteDTClick();
    void MEditDTClick();
    void MWriteTTClick();
    void MenuItem17Click();
    void MTTfromDTClick();
    void MenuItem19Click();
    void MenuItem20Click();
    void MMemosClick();
    void MConvertClick();
    void MContentClick();
    void MenuItem6Click();
    void MHelpClick() {}
    void MenuItem14Click() {}

protected:
    void FormShow() override;

private:
    void FormCreate();
    // Steps of every entry: mode number, create, set-up, show modally, reset, free.
    void open(std::string_view handler);
    void applySetUp(std::string_view handler, Window& window) const;

    RunState& run_;
    Dialogs& dialogs_;
    WindowHost& host_;
    WindowFactory& windows_;
    const FileSystem& files_;
    // A deque, so that adding items at either end never moves those already held, which keeps the
    // MenuItem pointers in menu_ valid.
    std::deque<MenuItem> items_;
    std::vector<MenuEntry> menu_;
    bool firstShown_ = false;
};

}  // namespace tirvo
