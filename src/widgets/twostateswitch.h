#pragma once

#include <QWidget>

// A sliding switch with a caption for each of its two states; a click moves it to the other.
class TwoStateSwitch : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool checked READ isChecked WRITE setChecked NOTIFY stateChanged)
    Q_PROPERTY(QString onCaption READ onCaption WRITE setOnCaption)
    Q_PROPERTY(QString offCaption READ offCaption WRITE setOffCaption)
public:
    explicit TwoStateSwitch(QWidget *parent = nullptr);

    // true: the switch stands on its "on" caption.
    bool isChecked() const { return m_checked; }
    // Emits stateChanged when the state really changes, whether the user or the program moved it.
    void setChecked(bool checked);
    QString onCaption() const { return m_onCaption; }
    void setOnCaption(const QString &caption);
    QString offCaption() const { return m_offCaption; }
    void setOffCaption(const QString &caption);

    QSize sizeHint() const override;

signals:
    void stateChanged(bool checked);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool m_checked = true;
    QString m_onCaption;
    QString m_offCaption;
};
