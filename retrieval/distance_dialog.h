#pragma once

#include "controls/button.h"
#include "controls/label.h"
#include "controls/list_box.h"
#include "controls/memo.h"
#include "controls/window.h"
#include "core/run_state.h"

namespace tirvo {

// Chooses the critical distance (0 to 100 tenths of a second) for the retrieval of code
// sequences.
class Tf_distan : public Window {
public:
    static constexpr int kLargestDistance = 100;
    static constexpr int kPreselected = 3;

    explicit Tf_distan(RunState& run);
    std::string_view className() const override { return "Tf_distan"; }

    ListBox ListBox1;
    Memo Memo1;
    Memo Memo2;
    Label Label1;
    Button OKBtn;
    Button CancelBtn;

    void OKBtnClick();
    void CancelBtnClick();

protected:
    void FormShow() override;

private:
    RunState& run_;
};

}  // namespace tirvo
