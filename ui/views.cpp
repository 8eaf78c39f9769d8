/*
 * Registers each window name with the function that builds its dialog, so the QtWindowHost can
 * look up a view's builder by that name; the builders come from the per-view headers included
 * above.
 */
#include "ui/views.h"

#include "ui/catalog_view.h"
#include "ui/code_edit_views.h"
#include "ui/coding_view.h"
#include "ui/constructed_linkage_view.h"
#include "ui/convert_view.h"
#include "ui/help_views.h"
#include "ui/lipre_view.h"
#include "ui/master_file_views.h"
#include "ui/memo_view.h"
#include "ui/meta_code_views.h"
#include "ui/minimization_views.h"
#include "ui/project_views.h"
#include "ui/report_viewer_view.h"
#include "ui/retrieval_views.h"
#include "ui/speaker_comparison_view.h"
#include "ui/table_analysis_view.h"
#include "ui/table_view.h"
#include "ui/timeline_view.h"

namespace tirvo::ui {

// All 29 names registered here are distinct, so no call overwrites another's name.
void registerViews(QtWindowHost& host) {
    host.registerView("Tnewpro", buildNewProjectView);
    host.registerView("Tfopro", buildOpenProjectView);
    host.registerView("Tfaudioan", buildCodingView);
    host.registerView("Tfcatco", buildCatalogView);
    // The master file gets two windows, one to delete and one to rebuild.
    host.registerView("Tf_master", buildMasterDeleteView);
    host.registerView("Tf_MCrek", buildMasterRebuildView);
    host.registerView("Tf_mcdef", buildMetaCodeDefinitionView);
    host.registerView("Tf_metaco", buildMetaCodeView);
    host.registerView("Tf_appm", buildMetaCodeUndoView);
    // Adding, replacing and deleting codes each have their own window and their own builder.
    host.registerView("Tf_multco", buildAddCodesView);
    host.registerView("Tf_repco", buildReplaceCodeView);
    host.registerView("Tf_delcod", buildDeleteCodeView);
    host.registerView("Tf_memos", buildMemoView);
    host.registerView("Tf_timeline", buildTimelineView);
    host.registerView("Tf_retc", buildRetrievalView);
    host.registerView("Tf_distan", buildDistanceView);
    host.registerView("Tf_table", buildTableView);
    host.registerView("Tf_impldw", buildTableEditorView);
    host.registerView("Tf_impltr", buildConversionView);
    // Tf_implgo and Tf_implgn are two names for one builder, so both open the same minimization
    // view.
    host.registerView("Tf_implgo", buildMinimizationView);
    host.registerView("Tf_implgn", buildMinimizationView);
    host.registerView("Tf_taban", buildTableAnalysisView);
    host.registerView("Tf_licon", buildConstructedLinkageView);
    // ReportViewer is registered under its name as it stands.
    host.registerView("ReportViewer", buildReportViewerView);
    host.registerView("Tf_lipre2", buildSpeakerComparisonView);
    host.registerView("Tf_convert", buildConvertView);
    // Help and About are separate windows with separate builders.
    host.registerView("Tf_Hilfe", buildHelpView);
    host.registerView("Tf_About", buildAboutView);
    host.registerView("Tf_lipre", buildLipreView);
}

}  // namespace tirvo::ui
