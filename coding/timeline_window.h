#pragma once

#include "coding/timeline_grid.h"
#include "controls/window.h"
#include "core/file_system.h"
#include "core/run_state.h"

namespace tirvo {

// Where the codes of one catalog lie in time in the current data file; it only shows.
class Tf_timeline : public Window {
public:
    Tf_timeline(RunState& run, const FileSystem& files);
    std::string_view className() const override { return "Tf_timeline"; }

    TimelineGrid StringGrid1;

protected:
    void FormShow() override;

private:
    void draw();

    RunState& run_;
    const FileSystem& files_;
};

}  // namespace tirvo
