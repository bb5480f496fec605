// The window's life: show, the start-up timer, the buttons, Enter as the
// default button, and close, each handed to the form layer.

#include <algorithm>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QShowEvent>
#include <QTimer>

#include "error_report.h"
#include "form1_wiring.h"
#include "qt_form1.h"
#include "qt_text.h"
#ifdef SOLID_AREA_HAS_SPREADSHEET
#include "libreoffice_host.h"
#endif

namespace sa {

namespace {

QString ExecutablePath(const QString& exePath) {
    const QString path = exePath.isEmpty() ? QCoreApplication::applicationFilePath() : exePath;
    return QFileInfo(path).absoluteFilePath();
}

TForm1::HostFactory SpreadsheetHostFactory() {
#ifdef SOLID_AREA_HAS_SPREADSHEET
    return [] { return std::unique_ptr<SpreadsheetHost>(MakeLibreOfficeHost()); };
#else
    return {};
#endif
}

} // namespace

QtForm1::QtForm1(const QString& exePath, QWidget* parent)
    : QWidget(parent), Form1(*this, FromQ(ExecutablePath(exePath)), SpreadsheetHostFactory()) {
    BuildControls();
    ConnectHandlers();
}

QtForm1::~QtForm1() = default;

template <class Handler> void QtForm1::Reported(Handler handler) {
    RunReported(this, handler);
}

void QtForm1::ConnectHandlers() {
    connect(Timer1, &QTimer::timeout, this, [this] { Reported([this] { Form1.Timer1Timer(); }); });
    for (const ClickHandler& click : kClickHandlers)
        connect(
            static_cast<QPushButton*>(Control(click.control)), &QPushButton::clicked, this,
            [this, handler = click.handler] { Reported([this, handler] { (Form1.*handler)(); }); });
    connect(Edit1, &QLineEdit::textEdited, this, [this](const QString& text) {
        Reported([this, text] { Form1.Edit1Changed(FromQ(text)); });
    });
}

void QtForm1::showEvent(QShowEvent* event) {
    // Restoring from the task bar is a spontaneous show; the start-up
    // sequence belongs to the first real show only.
    if (!event->spontaneous() && !shown_) {
        shown_ = true;
        Reported([this] { Form1.FormShow(); });
    }
    QWidget::showEvent(event);
}

bool QtForm1::event(QEvent* event) {
    // Before the window manager has framed the window Qt cannot tell the
    // frame from the client, so the place asked for at show is worked out
    // again once the frame is known (it is a few pixels larger than the
    // client), so that the frame's top-left is exactly the stored point, or
    // the whole frame lies inside the work area.
    const bool result = QWidget::event(event);
    const QEvent::Type type = event->type();
    if (pendingMove_ &&
        (type == QEvent::Move || type == QEvent::Expose || type == QEvent::UpdateRequest) &&
        IsFramed()) {
        pendingMove_.reset();
        Reported([this] { Form1.PlaceWindow(); });
    }
    return result;
}

void QtForm1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FollowWindowSize();
}

void QtForm1::closeEvent(QCloseEvent* event) {
    Reported([this] { Form1.FormClose(); });
    event->accept();
}

void QtForm1::keyPressEvent(QKeyEvent* event) {
    // Ctrl+C that no text box took (the grids pass it on): the active page
    // goes to the clipboard.
    if (event->matches(QKeySequence::Copy)) {
        Reported([this] { Form1.CopyPage(); });
        event->accept();
        return;
    }
    // Enter that no control used (combo boxes, the edit box, the radio
    // buttons) presses the default button, as in a dialog. Esc is left alone:
    // the cancel button is hidden, so Esc does not close the window.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const auto mods = event->modifiers() & ~Qt::KeypadModifier;
    if (enter && mods == Qt::NoModifier && Button1->isVisible() && Button1->isEnabled()) {
        Button1->click();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void QtForm1::CloseWindow() {
    close();
}

void QtForm1::StartTimer(std::int32_t ms) {
    Timer1->setInterval(ms);
    Timer1->start();
}

void QtForm1::StopTimer() {
    Timer1->stop();
}

} // namespace sa
