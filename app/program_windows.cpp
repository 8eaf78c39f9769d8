/*
 * Builds a window from its class name, passing each constructor only the services it takes from
 * the stored ProgramServices. Names are compared exactly and in turn, so case matters, and each
 * call makes a new window owned by the returned pointer. A name that no branch knows gives
 * nullptr, which the caller has to check before showing anything.
 */
#include "app/program_windows.h"

#include "app/about_window.h"
#include "app/convert_window.h"
#include "app/help_window.h"
#include "app/new_project_window.h"
#include "app/open_project_window.h"
#include "codesystem/add_codes_window.h"
#include "codesystem/delete_code_window.h"
#include "codesystem/master_delete_window.h"
#include "codesystem/master_rebuild_window.h"
#include "codesystem/meta_code_definition_window.h"
#include "codesystem/meta_code_undo_window.h"
#include "codesystem/meta_code_window.h"
#include "codesystem/replace_code_window.h"
#include "coding/catalog_window.h"
#include "coding/coding_window.h"
#include "coding/memo_window.h"
#include "linkages/licon_window.h"
#include "linkages/lipre_window.h"
#include "linkages/speaker_comparison_window.h"
#include "minimization/conversion_window.h"
#include "minimization/minimization_window.h"
#include "minimization/table_editor_window.h"
#include "retrieval/retrieval_window.h"
#include "tables/table_analysis_window.h"
#include "tables/table_window.h"

namespace tirvo {

std::unique_ptr<Window> ProgramWindows::create(std::string_view className) {
    // A short alias only: ProgramServices holds references, so every window built here shares one
    // run state, dialog set, window host, file system, process starter and clock.
    auto& s = services_;
    if (className == "Tnewpro") {
        // The project windows take no process starter: they only read and write project files
        // through files.
        return std::make_unique<Tnewpro>(s.run, s.dialogs, s.files);
    }
    if (className == "Tfopro") {
        return std::make_unique<Tfopro>(s.run, s.dialogs, s.files);
    }
    if (className == "Tfaudioan") {
        // The only window given a media player: makePlayer is called once per creation, and the
        // player it returns is moved into the window.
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
    if (className == "Tf_mcdef") {
        return std::make_unique<Tf_mcdef>(s.run, s.dialogs, s.files);
    }
    if (className == "Tf_metaco") {
        // Tf_metaco is the only window given the clock.
        return std::make_unique<Tf_metaco>(s.run, s.dialogs, s.files, s.clock);
    }
    if (className == "Tf_appm") {
        return std::make_unique<Tf_appm>(s.run, s.dialogs, s.files);
    }
    if (className == "Tf_multco") {
        return std::make_unique<Tf_multco>(s.run, s.dialogs, s.files);
    }
    if (className == "Tf_repco") {
        return std::make_unique<Tf_repco>(s.run, s.dialogs, s.files);
    }
    if (className == "Tf_delcod") {
        return std::make_unique<Tf_delcod>(s.run, s.dialogs, s.files);
    }
    if (className == "Tf_retc") {
        // Besides Tfaudioan, only Tf_retc receives the window host.
        return std::make_unique<Tf_retc>(s.run, s.dialogs, s.host, s.files, s.starter);
    }
    if (className == "Tf_table") {
        return std::make_unique<Tf_table>(s.run, s.dialogs, s.files);
    }
    if (className == "Tf_impldw") {
        return std::make_unique<Tf_impldw>(s.run, s.dialogs, s.files, s.starter);
    }
    if (className == "Tf_impltr") {
        return std::make_unique<Tf_impltr>(s.run, s.dialogs, s.files, s.starter);
    }
    if (className == "Tf_implgo") {
        return std::make_unique<Tf_implgo>(s.run, s.dialogs, s.files, s.starter);
    }
    if (className == "Tf_implgn") {
        return std::make_unique<Tf_implgn>(s.run, s.dialogs, s.files, s.starter);
    }
    if (className == "Tf_lipre2") {
        return std::make_unique<Tf_lipre2>(s.run, s.dialogs, s.files, s.starter);
    }
    if (className == "Tf_taban") {
        return std::make_unique<Tf_taban>(s.run, s.dialogs, s.files, s.starter);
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
    if (className == "Tf_lipre") {
        return std::make_unique<Tf_lipre>(s.run, s.dialogs, s.files, s.starter);
    }
    if (className == "Tf_About") {
        return std::make_unique<Tf_About>(s.run, s.dialogs, s.files);
    }
    // Unknown names, including ones that differ only in case, come back empty rather than as an
    // error.
    return nullptr;
}

}  // namespace tirvo
