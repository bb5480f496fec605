// "実行" and "現在PageをEXCELへ": thin calls of the connection and the export,
// with the window answering their questions (the file dialog, the message box,
// the finish step, the status line).

#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>

#include "form1.h"
#include "libreoffice_host.h"
#include "page_export.h"
#include "qt_text.h"
#include "spreadsheet_link.h"
#include "string_grid.h"
#include "tjgdata.h"

namespace sa {

// Connects the window's two spreadsheet buttons to the connection layer. The first press of
// ButtonExe makes the link, which the window then keeps; the connection puts its questions back to
// the window through a view object. Button4 gathers captions, grids and names and exports them
// over the same connection, so it does nothing until a link exists. SpreadsheetLink is only
// declared in the window's header, which is why its deletion has to be compiled here, where the
// type is complete.
void SpreadsheetLinkDeleter::operator()(SpreadsheetLink* link) const {
    delete link;
}

// Takes over the host. The link is built with new because make_unique cannot supply the custom
// deleter.
std::unique_ptr<SpreadsheetLink, SpreadsheetLinkDeleter>
MakeSpreadsheetLink(std::unique_ptr<SpreadsheetHost> host) {
    return std::unique_ptr<SpreadsheetLink, SpreadsheetLinkDeleter>(
        new SpreadsheetLink(std::move(host)));
}

// Rewrites description|patterns pairs in Qt's form: "Book (*.xls;*.xlsx)|*.xls;*.xlsx|All|*.*"
// becomes "Book (*.xls *.xlsx);;All (*.*)". The bracketed list ending a description is cut first,
// or the patterns would appear twice.
QString QtFileFilter(const std::u16string& filter) {
    const QStringList parts = ToQ(filter).split(QLatin1Char('|'));
    QStringList entries;
    static const QRegularExpression trailingPatterns(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
    // Steps by pairs; a last part without a partner is dropped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i];
        description.remove(trailingPatterns);
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        entries << description + QStringLiteral(" (") + patterns.simplified() + QLatin1Char(')');
    }
    return entries.join(QStringLiteral(";;"));
}

namespace {

// Holds only a reference to the form, so it must not outlive the click that made it.
class WindowConnectionView : public ConnectionView {
public:
    explicit WindowConnectionView(TForm1& form) : form_(form) {}

    std::optional<std::u16string> ChooseWorkbookFile(const std::u16string& folder,
                                                     const std::u16string& fileName) override {
        QFileDialog* dialog = form_.OpenDialog1;
        dialog->setNameFilter(QtFileFilter(kWorkbookFilter));
        dialog->setDirectory(ToQ(folder));
        // Follows setDirectory because a bare file name is looked up in the dialog's current
        // folder.
        dialog->selectFile(ToQ(fileName));
        if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
            return std::nullopt;
        return FromQ(QFileInfo(dialog->selectedFiles().constFirst()).absoluteFilePath());
    }

    void SetFileCaption(const std::u16string& path) override {
        form_.LabelFName->setText(ToQ(path));
        form_.LabelFName->adjustSize();
    }

    void ShowInformation(const std::u16string& text, const std::u16string& title) override {
        QMessageBox::information(&form_, ToQ(title), ToQ(text));
    }

    // The frame counts too; width() alone would give the client area.
    std::int32_t ToolWindowOuterWidth() override { return form_.frameGeometry().width(); }

    // Opens the export and locks the controls that chose the connection, ButtonExe included, so
    // the choice can't be changed afterwards.
    void FinishConnection() override {
        form_.Button4->setEnabled(true);
        form_.GroupBox1->setEnabled(false);
        form_.RadioButton1->setEnabled(false);
        form_.RadioButton2->setEnabled(false);
        form_.RadioButton3->setEnabled(false);
        form_.ButtonExe->setEnabled(false);
        form_.LabelFName->setEnabled(false);
    }

private:
    TForm1& form_;
};

} // namespace

void TForm1::SetSpreadsheet(std::unique_ptr<SpreadsheetLink, SpreadsheetLinkDeleter> link) {
    spreadsheet_ = std::move(link);
}

void TForm1::ButtonExeClick() {
    // The link is stored before connecting, so if the attempt throws, the next press uses it
    // again.
    if (!spreadsheet_)
        spreadsheet_ = MakeSpreadsheetLink(MakeLibreOfficeHost());
    WindowConnectionView view(*this);
    const ConnectMode mode = ModeFromRadioButtons(
        RadioButton1->isChecked(), RadioButton2->isChecked(), RadioButton3->isChecked());
    spreadsheet_->connection->ButtonExeClick(mode, FromQ(LabelFName->text()), FromQ(ExeDir), view);
}

void TForm1::Button4Click() {
    if (!spreadsheet_ || !JG)
        return;
    ExportSource source;
    source.activePage = PageControl1->currentIndex();
    for (std::size_t k = 0; k < LabelS.size(); ++k)
        source.captions[k] = FromQ(LabelS[k]->text());
    // The source borrows the grids and the names of JG by pointer; they must stay unchanged until
    // the export returns.
    source.sg1 = &SG1->Grid();
    source.sg2 = &SG2->Grid();
    source.sg3 = &SG3->Grid();
    source.layName = &JG->LayName;
    source.lGrpName = &JG->LGrpName;
    // Without sa:: the name would mean this member function. The label is repainted at once
    // because the event loop waits during the export.
    sa::Button4Click(*spreadsheet_->connection, source, [this](const std::u16string& text) {
        LabelM->setText(ToQ(text));
        LabelM->repaint();
    });
}

void TForm1::ReleaseSpreadsheet() {
    // Releases only when an application is held; the link object itself stays.
    if (spreadsheet_ && spreadsheet_->connection->HasApplication())
        spreadsheet_->connection->Release();
}

} // namespace sa
