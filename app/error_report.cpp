#include "error_report.h"

#include <QApplication>
#include <QMessageBox>

#include "error_text.h"
#include "qt_text.h"

namespace sa {

void ShowErrorReport(QWidget* owner, const QString& text) {
    // Showing the box must not throw out of the handler wrapper either.
    try {
        QMessageBox::critical(owner, QApplication::applicationDisplayName(), text);
    } catch (...) {
    }
}

QString ErrorText(std::exception_ptr error) {
    return ToQ(ErrorReportText(error));
}

} // namespace sa
