// The settings file as the window sees it: values to controls and back.

#include <algorithm>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "form1.h"
#include "qt_text.h"

namespace sa {

namespace {

void SelectIndex(QComboBox* box, std::int32_t index) {
    // An index outside the list leaves the box with nothing selected.
    box->setCurrentIndex(index >= 0 && index < box->count() ? index : -1);
}

} // namespace

DatSettings TForm1::ControlSettings() const {
    DatSettings s;
    s.Fmx = Fmx;
    s.Fmy = Fmy;
    s.radio = {RadioButton1->isChecked(), RadioButton2->isChecked(), RadioButton3->isChecked()};
    s.fileName = FromQ(LabelFName->text());
    s.combo = {ComboBox1->currentIndex(), ComboBox2->currentIndex(), ComboBox3->currentIndex(),
               ComboBox4->currentIndex()};
    s.divisions = FromQ(Edit1->text());
    return s;
}

void TForm1::ApplySettings(const DatSettings& s) {
    Fmx = s.Fmx;
    Fmy = s.Fmy;
    // The file may say that no button is checked; an exclusive group would
    // refuse to uncheck its last button.
    QRadioButton* const radios[3] = {RadioButton1, RadioButton2, RadioButton3};
    for (QRadioButton* r : radios)
        r->setAutoExclusive(false);
    for (int k = 0; k < 3; ++k)
        radios[k]->setChecked(s.radio[k]);
    for (QRadioButton* r : radios)
        r->setAutoExclusive(true);
    LabelFName->setText(ToQ(s.fileName));
    LabelFName->adjustSize();
    SelectIndex(ComboBox1, s.combo[0]);
    SelectIndex(ComboBox2, s.combo[1]);
    SelectIndex(ComboBox3, s.combo[2]);
    SelectIndex(ComboBox4, s.combo[3]);
    SetEdit1Text(ToQ(s.divisions));
}

void TForm1::SetEdit1Text(const QString& text) {
    // The six-character limit holds for typing only, as in the original edit
    // box: a longer text set by the program is shown whole, and the user can
    // shorten it but not lengthen it.
    Edit1->setMaxLength(std::max(kEdit1Limit, static_cast<int>(text.size())));
    Edit1->setText(text);
}

void TForm1::OpenDatFile() {
    DatSettings s; // the defaults
    ReadDatFile(FromQ(DatFile), s);
    ApplySettings(s);
}

void TForm1::SaveDatFile() {
    // A failed write leaves the previous file in place and says nothing.
    WriteDatFile(FromQ(DatFile), ControlSettings());
}

} // namespace sa
