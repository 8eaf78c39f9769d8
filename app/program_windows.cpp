#include "app/program_windows.h"

#include "app/about_window.h"
#include "app/convert_window.h"
#include "app/help_window.h"
#include "app/new_project_window.h"
#include "app/open_project_window.h"
#include "coding/catalog_window.h"
#include "coding/coding_window.h"
#include "coding/master_delete_window.h"
#include "coding/master_rebuild_window.h"
#include "coding/memo_window.h"
#include "linkages/licon_window.h"
#include "retrieval/retrieval_window.h"
#include "tables/table_window.h"

namespace tirvo {

std::unique_ptr<Window> ProgramWindows::create(std::string_view className) {
    auto& s = services_;
    if (className == "Tnewpro") {
        return std::make_unique<Tnewpro>(s.run, s.dialogs, s.files);
    }
    if (className == "Tfopro") {
        return std::make_unique<Tfopro>(s.run, s.dialogs, s.files);
    }
    if (className == "Tfaudioan") {
        return std::make_unique<Tfaudioan>(s.run, s.dialogs, s.host, s.files, s.starter,
                                           s.makePlayer());
    }
    if (className == "Tf_memos") {
        return std::make_unique<Tf_memos>(s.run, s.dialogs, s.files, s.starter);
    }
    if (className == "Tfcatco") {
        return std::make_unique<Tfcatco>(s.run, s.dialogs, s.files);
    }
    if (className == "Tf_master") {
        return std::make_unique<Tf_master>(s.run, s.dialogs, s.files);
    }
    if (className == "Tf_MCrek") {
        return std::make_unique<Tf_MCrek>(s.run, s.dialogs, s.files);
    }
    if (className == "Tf_retc") {
        return std::make_unique<Tf_retc>(s.run, s.dialogs, s.host, s.files, s.starter);
    }
    if (className == "Tf_table") {
        return std::make_unique<Tf_table>(s.run, s.dialogs, s.files);
    }
    if (className == "Tf_licon") {
        return std::make_unique<Tf_licon>(s.run, s.dialogs, s.files, s.starter);
    }
    if (className == "Tf_convert") {
        return std::make_unique<Tf_convert>(s.run, s.dialogs, s.files);
    }
    if (className == "Tf_Hilfe") {
        return std::make_unique<Tf_Hilfe>(s.run, s.dialogs, s.files);
    }
    if (className == "Tf_About") {
        return std::make_unique<Tf_About>(s.run, s.dialogs, s.files);
    }
    return nullptr;
}

}  // namespace tirvo
