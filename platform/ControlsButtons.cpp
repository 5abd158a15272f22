// The controls around the fields: the tab strip, labels, frames, buttons,
// check boxes, option buttons and images.
#include "platform/Controls.h"

#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>
#include <QtDebug>

#include "platform/Colours.h"
#include "platform/Focus.h"

namespace bw {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// --- TabStrip ------------------------------------------------------------

TabStrip::TabStrip(ControlHost& form, const std::string& name, QWidget* parent)
    : QTabBar(parent), Control(form, *this, name)
{
    // Qt itself gives the focus here only for Tab. A click is moved by FocusController at the
    // press, so a refused Validate can swallow it before the tab changes.
    setFocusPolicy(Qt::TabFocus);
    setExpanding(false);
    // currentChanged also fires for changes made by code, so quiet_ holds Click back while Add,
    // Remove and Select work.
    connect(this, &QTabBar::currentChanged, this, [this] {
        if (!quiet_ && Click)
            Click();
    });
}

void TabStrip::Add(int index, const std::string& key, const std::string& caption)
{
    // Positions count from 1 here and from 0 in Qt. With three tabs, index 9 becomes 4 and is
    // inserted at Qt's 3, the end; index 0 becomes 1, the front.
    index = std::clamp(index, 1, count() + 1);
    // The first tab put into an empty strip becomes current at once, which would otherwise run
    // Click.
    quiet_ = true;
    const int i = insertTab(index - 1, q(caption));
    setTabData(i, q(key));
    quiet_ = false;
}

void TabStrip::Remove(int index)
{
    if (index < 1 || index > count()) {
        qWarning("%s: no tab %d", Name().c_str(), index);
        return;
    }
    // Removing the current tab makes Qt choose another one; that is no click.
    quiet_ = true;
    removeTab(index - 1);
    quiet_ = false;
}

// An unknown key gives index 0, which the other Remove refuses with a warning.
void TabStrip::Remove(const std::string& key)
{
    Remove(IndexOf(key));
}

// Returns the position counted from 1, or 0 when no tab has the key. With duplicate keys the first
// tab wins.
int TabStrip::IndexOf(const std::string& key) const
{
    const QString k = q(key);
    for (int i = 0; i < count(); ++i)
        if (tabData(i).toString() == k)
            return i + 1;
    return 0;
}

std::string TabStrip::Key(int index) const
{
    return index >= 1 && index <= count() ? tabData(index - 1).toString().toStdString()
                                          : std::string();
}

std::string TabStrip::Caption(int index) const
{
    return index >= 1 && index <= count() ? tabText(index - 1).toStdString() : std::string();
}

void TabStrip::SetCaption(int index, const std::string& caption)
{
    // The same text again leaves the strip as it is laid out.
    if (index >= 1 && index <= count() && tabText(index - 1) != q(caption))
        setTabText(index - 1, q(caption));
}

// Runs Click exactly once, even for the tab already current, for which Qt sends no currentChanged.
// The signal is silenced so that a real change does not run Click twice.
void TabStrip::Select(int index)
{
    if (index < 1 || index > count()) {
        qWarning("%s: no tab %d", Name().c_str(), index);
        return;
    }
    quiet_ = true;
    setCurrentIndex(index - 1);
    quiet_ = false;
    if (Click)
        Click();
}

void TabStrip::Select(const std::string& key)
{
    const int i = IndexOf(key);
    if (i == 0)
        qWarning("%s: no tab with key %s", Name().c_str(), key.c_str());
    else
        Select(i);
}

void TabStrip::wheelEvent(QWheelEvent* e)
{
    e->ignore();  // a tab changes by a click or the keys, never the wheel
}

// --- Label, Frame, buttons ----------------------------------------------

Label::Label(ControlHost& form, const std::string& name, QWidget* parent, const std::string& caption)
    : QLabel(q(caption), parent), Control(form, *this, name)
{
}

void Label::mouseReleaseEvent(QMouseEvent* e)
{
    QLabel::mouseReleaseEvent(e);
    // A release outside the label, after dragging off it, runs no Click.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && Click)
        Click();
}

Frame::Frame(ControlHost& form, const std::string& name, QWidget* parent, const std::string& caption)
    : QGroupBox(q(caption), parent), Control(form, *this, name)
{
}

CommandButton::CommandButton(ControlHost& form, const std::string& name, QWidget* parent,
                             const std::string& caption)
    : QPushButton(q(caption), parent), Control(form, *this, name)
{
    setFocusPolicy(Qt::TabFocus);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (Click)
            Click();
    });
}

bool CommandButton::event(QEvent* e)
{
    // The access key: the focus comes here first (the field left may keep
    // it), then the button is clicked at once.
    if (e->type() == QEvent::Shortcut) {
        // press returns false when the Validate of the field being left refuses, and then nothing
        // is clicked.
        if (isEnabled() && form().focus().press(this, Qt::ShortcutFocusReason))
            click();
        // Consumed even when refused or disabled; QPushButton's own shortcut handling would
        // otherwise click it after all.
        return true;
    }
    return QPushButton::event(e);
}

// FocusController calls this before Qt sees the key. True swallows the key; false leaves it to Qt,
// as with Space.
bool CommandButton::routeKey(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        click();
        return true;
    }
    return false;
}

CheckBox::CheckBox(ControlHost& form, const std::string& name, QWidget* parent,
                   const std::string& caption)
    : QCheckBox(q(caption), parent), Control(form, *this, name)
{
    setFocusPolicy(Qt::TabFocus);
    // toggled follows the state, not the mouse, so setChecked from code runs Click too when it
    // changes the state.
    connect(this, &QAbstractButton::toggled, this, [this] {
        if (Click)
            Click();
    });
}

OptionButton::OptionButton(ControlHost& form, const std::string& name, QWidget* parent,
                           const std::string& caption)
    : QRadioButton(q(caption), parent), Control(form, *this, name)
{
    setFocusPolicy(Qt::TabFocus);
    // Choosing another option toggles two buttons; only the one switched on runs Click.
    connect(this, &QAbstractButton::toggled, this, [this](bool on) {
        if (on && Click)
            Click();
    });
}

// --- Image ---------------------------------------------------------------

Image::Image(ControlHost& form, const std::string& name, QWidget* parent, const QString& svg,
             bool focusable)
    : QWidget(parent), Control(form, *this, name), focusable_(focusable)
{
    setFocusPolicy(focusable ? Qt::TabFocus : Qt::NoFocus);
    SetPicture(svg);
}

Image::~Image() = default;

void Image::SetPicture(const QString& svg)
{
    // The same picture again keeps its drawing.
    if (svg == svg_)
        return;
    svg_ = svg;
    delete renderer_;
    renderer_ = nullptr;
    loaded_ = false;
    // An empty pixmap matches no real size, so the next paint draws the new picture even at the
    // same widget size.
    drawing_ = QPixmap();
    // Read when first painted: a page the builder never opens reads none
    // of its pictures.
    if (!svg.isEmpty() && !QFile::exists(svg))
        qWarning("%s: no picture %s", Name().c_str(), qPrintable(svg));
    update();
}

void Image::paintEvent(QPaintEvent*)
{
    if (!loaded_) {
        // Set before the attempt, so a missing or broken file is tried once and not at every
        // paint.
        loaded_ = true;
        if (!svg_.isEmpty() && QFile::exists(svg_)) {
            // The widget is the parent and frees the renderer with itself; SetPicture deletes it
            // earlier when the picture changes.
            renderer_ = new QSvgRenderer(svg_, this);
            if (!renderer_->isValid())
                qWarning("%s: no picture %s", Name().c_str(), qPrintable(svg_));
        }
    }
    if (!renderer_ || !renderer_->isValid())
        return;
    const qreal dpr = devicePixelRatioF();
    // The drawing is kept in device pixels to stay sharp: a 100 by 40 widget at ratio 1.5 needs
    // 150 by 60. It is rendered again only when size or ratio changes.
    const QSize pixel = (QSizeF(size()) * dpr).toSize();
    if (drawing_.size() != pixel || drawing_.devicePixelRatio() != dpr) {
        drawing_ = QPixmap(pixel);
        drawing_.setDevicePixelRatio(dpr);
        drawing_.fill(Qt::transparent);
        // Scaled to fit, proportions kept, centred.
        QSizeF dim = renderer_->defaultSize();
        // A picture without a size of its own fills the whole widget.
        if (dim.isEmpty())
            dim = QSizeF(rect().size());
        dim.scale(QSizeF(rect().size()), Qt::KeepAspectRatio);
        // In logical units, since the pixmap carries the ratio. A 50 by 50 picture in a 100 by 40
        // widget scales to 40 by 40 and lands at (30, 0).
        const QRectF target(QPointF((width() - dim.width()) / 2, (height() - dim.height()) / 2), dim);
        QPainter d(&drawing_);
        d.setRenderHint(QPainter::Antialiasing);
        renderer_->render(&d, target);
    }
    QPainter p(this);
    p.drawPixmap(0, 0, drawing_);
}

void Image::mouseReleaseEvent(QMouseEvent* e)
{
    QWidget::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && Click)
        Click();
}

}  // namespace bw
