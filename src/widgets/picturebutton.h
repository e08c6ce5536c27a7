#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QPixmap>

// A rounded button filled with a colour, an optional picture above its caption, and a small
// status badge (its own caption and fill) at the upper right corner that can be shown or hidden.
class PictureButton : public QAbstractButton
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor)
    Q_PROPERTY(QString badgeText READ badgeText WRITE setBadgeText)
    Q_PROPERTY(bool badgeVisible READ badgeVisible WRITE setBadgeVisible)
    Q_PROPERTY(QColor badgeColor READ badgeColor WRITE setBadgeColor)
    Q_PROPERTY(QColor badgeTextColor READ badgeTextColor WRITE setBadgeTextColor)
    Q_PROPERTY(QColor badgeBorderColor READ badgeBorderColor WRITE setBadgeBorderColor)
    Q_PROPERTY(int badgeRadius READ badgeRadius WRITE setBadgeRadius)
    Q_PROPERTY(QString picture READ picture WRITE setPicture)
public:
    explicit PictureButton(QWidget *parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor &color);

    QString badgeText() const { return m_badgeText; }
    void setBadgeText(const QString &text);
    bool badgeVisible() const { return m_badgeVisible; }
    void setBadgeVisible(bool visible);
    QColor badgeColor() const { return m_badgeColor; }
    void setBadgeColor(const QColor &color);
    QColor badgeTextColor() const { return m_badgeTextColor; }
    void setBadgeTextColor(const QColor &color);
    // The badge's outline; until one is set, a darker shade of its fill.
    QColor badgeBorderColor() const
    {
        return m_badgeBorderColor.isValid() ? m_badgeBorderColor : m_badgeColor.darker(130);
    }
    void setBadgeBorderColor(const QColor &color);
    // The rounding of the badge's corners in pixels; until one is set (-1), ends rounded in full.
    int badgeRadius() const { return m_badgeRadius; }
    void setBadgeRadius(int radius);

    // Path of the picture drawn above the caption; empty for none. A missing file draws none.
    QString picture() const { return m_picture; }
    void setPicture(const QString &path);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color;
    QString m_badgeText;
    bool m_badgeVisible = false;
    QColor m_badgeColor;
    QColor m_badgeTextColor;
    QColor m_badgeBorderColor;
    int m_badgeRadius = -1;
    QString m_picture;
    QPixmap m_pixmap;
};
