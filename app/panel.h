#pragma once
// TPanel: a raised, bevelled box that can carry a centred caption, the
// container the window is built from.

#include <QFrame>
#include <QString>

namespace sa {

class TPanel : public QFrame {
    Q_OBJECT
public:
    explicit TPanel(QWidget* parent = nullptr, const QString& caption = {});

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
};

} // namespace sa
