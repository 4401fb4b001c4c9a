#include "platform/DeferredIconStyle.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPaintDevice>
#include <QPainter>
#include <QPixmap>
#include <QPointer>

#include <functional>
#include <optional>
#include <utility>

namespace kilu {
namespace {

// An icon that is made on its first use, by `make`; until then nothing is read. It answers as the
// made icon's own engine does: each answer is asked of the made icon at a ratio of 1, so that the
// icon adds no scaling of its own to what the caller asked for (the caller's QIcon has done that).
class DeferredIconEngine : public QIconEngine {
  public:
    explicit DeferredIconEngine(std::function<QIcon()> make) : m_make(std::move(make)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const QPaintDevice* device = painter->device();
        const qreal ratio = device ? device->devicePixelRatio() : qApp->devicePixelRatio();
        painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, 1.0, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return pixmap(size, mode, state).size();
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    // Asked of a button as soon as it has the icon: the style's own picture is never null.
    bool isNull() override { return m_icon && m_icon->isNull(); }
    QString key() const override { return QStringLiteral("kilu-deferred"); }
    QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

  private:
    const QIcon& icon()
    {
        if (!m_icon)
            m_icon = m_make();
        return *m_icon;
    }

    std::function<QIcon()> m_make;
    std::optional<QIcon> m_icon;
};

}  // namespace

QIcon DeferredIconStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                      const QWidget* widget) const
{
    // The menu bar asks for it with no option, as it is made.
    if (standardIcon != SP_ToolBarHorizontalExtensionButton || option != nullptr)
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    // The picture depends on the application's direction alone (not on the widget), which no
    // language of the game changes.
    const QPointer<QStyle> base(baseStyle());
    return QIcon(
        new DeferredIconEngine([base, standardIcon] { return base ? base->standardIcon(standardIcon) : QIcon(); }));
}

}  // namespace kilu
