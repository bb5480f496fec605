#include "error_report.h"

#include <QApplication>
#include <QMessageBox>

namespace sa {

void ShowErrorReport(QWidget* owner, const QString& text) {
    // Showing the box must not throw out of the handler wrapper either.
    try {
        QMessageBox::critical(owner, QApplication::applicationDisplayName(), text);
    } catch (...) {
    }
}

QString ErrorText(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        const QString text = QString::fromUtf8(e.what());
        return text.isEmpty() ? QStringLiteral("Error") : text;
    } catch (...) {
        return QStringLiteral("Unknown error");
    }
}

} // namespace sa
