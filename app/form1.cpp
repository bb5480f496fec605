// The window's life: show, the start-up timer, the three buttons, Enter as
// the default button, and close.

#include "form1.h"

#include <algorithm>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>

#include "error_report.h"
#include "qt_text.h"
#include "tjgdata.h"

namespace sa {

TForm1::TForm1(const QString& exePath, QWidget* parent)
    : QWidget(parent),
      exePath_(exePath.isEmpty() ? QCoreApplication::applicationFilePath() : exePath) {
    BuildControls();
    ConnectHandlers();
}

TForm1::~TForm1() = default;

template <class Handler> void TForm1::Reported(Handler handler) {
    RunReported(this, handler);
}

void TForm1::ConnectHandlers() {
    connect(Timer1, &QTimer::timeout, this, [this] { Reported([this] { Timer1Timer(); }); });
    connect(Button1, &QPushButton::clicked, this, [this] { Reported([this] { Button1Click(); }); });
    connect(Button2, &QPushButton::clicked, this, [this] { Reported([this] { Button2Click(); }); });
    connect(Button3, &QPushButton::clicked, this, [this] { Reported([this] { Button3Click(); }); });
    connect(ButtonExe, &QPushButton::clicked, this,
            [this] { Reported([this] { ButtonExeClick(); }); });
    connect(Button4, &QPushButton::clicked, this, [this] { Reported([this] { Button4Click(); }); });
    // The typed-length limit follows the text down once the user shortens a
    // longer text that the program put there.
    connect(Edit1, &QLineEdit::textEdited, this, [this](const QString& text) {
        Edit1->setMaxLength(std::max(kEdit1Limit, static_cast<int>(text.size())));
    });
}

void TForm1::showEvent(QShowEvent* event) {
    // Restoring from the task bar is a spontaneous show; the start-up
    // sequence belongs to the first real show only.
    if (!event->spontaneous() && !shown_) {
        shown_ = true;
        Reported([this] { FormShow(); });
    }
    QWidget::showEvent(event);
}

void TForm1::closeEvent(QCloseEvent* event) {
    Reported([this] { FormClose(); });
    event->accept();
}

void TForm1::keyPressEvent(QKeyEvent* event) {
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

void TForm1::FormShow() {
    const QFileInfo exe(exePath_);
    ExeDir = exe.absolutePath() + QLatin1Char('/');
    DatFile = ToQ(DatPathFor(FromQ(exe.absoluteFilePath())));
    OpenDatFile();
    move(Fmx, Fmy);
    LabelM->clear();
    OKflag = false;
    JG = std::make_unique<TJGdata>();
    JG->OpenTempFile(FromQ(ExeDir + QStringLiteral("JWC_TEMP.TXT")));
    JG->S_Init();
    Timer1->setInterval(500);
    Timer1->start();
}

void TForm1::Timer1Timer() {
    Timer1->stop();
    CalcAreas();
}

void TForm1::Button1Click() {
    OKflag = true;
    close();
}

void TForm1::Button2Click() {
    OKflag = false;
    close();
}

void TForm1::Button3Click() {
    CalcAreas();
}

void TForm1::FormClose() {
    Timer1->stop();
    if (OKflag) {
        Fmx = x();
        Fmy = y();
        SaveDatFile();
    }
    JG.reset();
    ReleaseSpreadsheet();
}

} // namespace sa
