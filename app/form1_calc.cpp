// CalcAreas: the area run over the store, its progress on the status line
// and its results on the four pages.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include "area_run.h"
#include "escape_key.h"
#include "form1.h"
#include "qt_text.h"
#include "string_grid.h"

namespace sa {

namespace {

// The run does not return to the event loop: the status line is repainted
// at once, and Esc is read from the key state, not from key events.
class StatusLineObserver : public AreaRunObserver {
public:
    explicit StatusLineObserver(QLabel* label) : label_(label) {}
    void ShowStatus(const std::u16string& text) override {
        label_->setText(ToQ(text));
        label_->repaint();
    }
    bool StopRequested() override { return EscapePressed(); }

private:
    QLabel* label_;
};

constexpr int kLabelColumnWidth = 48;

} // namespace

void TForm1::CalcAreas() {
    if (!JG)
        return;
    PageControl1->setCurrentWidget(TabSheet1);
    AreaChoices choices;
    choices.policy = ComboBox1->currentIndex();
    choices.unit = ComboBox2->currentIndex();
    choices.rounding = ComboBox3->currentIndex();
    choices.decimals = ComboBox4->currentIndex();
    choices.divisions = FromQ(Edit1->text());
    StatusLineObserver observer(LabelM);
    const AreaRunResult result = RunAreas(*JG, choices, &observer);

    SetEdit1Text(ToQ(IntToText(result.divisions)));
    for (std::size_t k = 0; k < LabelS.size(); ++k) {
        LabelS[k]->setText(ToQ(result.labels[k]));
        LabelS[k]->adjustSize();
    }
    TStringGrid* const grids[3] = {SG1, SG2, SG3};
    const ResultGrid* const tables[3] = {&result.SG1, &result.SG2, &result.SG3};
    for (int i = 0; i < 3; ++i) {
        grids[i]->SetGrid(*tables[i]);
        grids[i]->SetColWidth(0, kLabelColumnWidth);
    }
}

} // namespace sa
