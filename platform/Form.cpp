#include "platform/Form.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

#include "platform/Colours.h"

namespace bw {

Form::Form(WindowRegistry& registry, std::string name, FormKind kind)
    : registry_(registry), name_(std::move(name)), kind_(kind)
{
    setObjectName(QString::fromStdString(name_));
}

Form::~Form() = default;

QMenu* Form::addMenu(const QString& caption)
{
    auto* menu = new QMenu(caption, this);
    menus_.append(menu);
    return menu;
}

QWidget* Form::container()
{
    return sub_ ? static_cast<QWidget*>(sub_.data()) : this;
}

void Form::Show()
{
    QWidget* w = container();
    w->show();
    w->raise();
    if (sub_ && registry_.mdiArea())
        registry_.mdiArea()->setActiveSubWindow(sub_);
    else
        w->activateWindow();
}

void Form::Hide()
{
    container()->hide();
}

bool Form::Unload()
{
    return registry_.unload(*this, UnloadMode::Code);
}

void Form::setGeometryTwips(int left, int top, int width, int height)
{
    container()->setGeometry(Twips(left), Twips(top), Twips(width), Twips(height));
}

void Form::closeEvent(QCloseEvent* event)
{
    if (unloading_ || !registry_.isLoaded(*this)) {
        event->accept();
        return;
    }
    // The user's close box: the window decides through its QueryUnload.
    if (registry_.unload(*this, UnloadMode::ControlMenu))
        event->accept();
    else
        event->ignore();
}

void Form::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && kind_ == FormKind::TopLevel &&
        isActiveWindow())
        Form_Activate();
    QWidget::changeEvent(event);
}

WindowRegistry::~WindowRegistry()
{
    // Whatever is still loaded goes with the registry; child windows go with
    // their sub-window.
    for (auto& f : order_) {
        if (!f)
            continue;
        QWidget* w = f->container();
        f->unloading_ = true;
        delete w;
    }
}

void WindowRegistry::adopt(std::type_index key, Form* f)
{
    forms_[key] = f;
    order_.push_back(f);
    if (f->kind() == FormKind::MdiChild && mdi_) {
        QMdiSubWindow* sub = mdi_->addSubWindow(f);
        sub->setAttribute(Qt::WA_DeleteOnClose, false);
        f->sub_ = sub;
        QObject::connect(mdi_, &QMdiArea::subWindowActivated, f, [f](QMdiSubWindow* w) {
            if (w && w == f->sub_)
                f->Form_Activate();
        });
    }
}

void WindowRegistry::load(Form& f)
{
    ++loads_[f.formName()];
    f.Form_Load();
    // A child window of the frame stands on the screen once it is loaded,
    // unless its Load already closed it.
    if (isLoaded(f) && f.kind() == FormKind::MdiChild) {
        f.container()->show();
        childrenChanged();
    }
}

bool WindowRegistry::isLoaded(const Form& f) const
{
    for (const auto& [key, p] : forms_)
        if (p.data() == &f)
            return true;
    return false;
}

Form* WindowRegistry::findByName(const std::string& name) const
{
    for (const auto& [key, p] : forms_)
        if (p && p->formName() == name)
            return p.data();
    return nullptr;
}

bool WindowRegistry::isLoaded(const std::string& name) const
{
    return findByName(name) != nullptr;
}

bool WindowRegistry::unload(Form& f, UnloadMode mode)
{
    if (!isLoaded(f) || f.unloading_)
        return true;
    bool cancel = false;
    f.Form_QueryUnload(cancel, mode);
    if (cancel)
        return false;
    f.Form_Unload(cancel);
    if (cancel)
        return false;
    f.unloading_ = true;
    forget(f);
    QWidget* w = f.container();
    w->hide();
    w->deleteLater();
    if (f.kind() == FormKind::MdiChild)
        childrenChanged();
    return true;
}

void WindowRegistry::forget(Form& f)
{
    for (auto it = forms_.begin(); it != forms_.end(); ++it) {
        if (it->second.data() == &f) {
            forms_.erase(it);
            break;
        }
    }
    std::erase_if(order_, [&f](const QPointer<Form>& p) { return !p || p.data() == &f; });
}

std::vector<std::string> WindowRegistry::loadedNames() const
{
    std::vector<std::string> names;
    for (const auto& f : order_)
        if (f)
            names.push_back(f->formName());
    return names;
}

std::vector<Form*> WindowRegistry::children() const
{
    std::vector<Form*> out;
    for (const auto& f : order_)
        if (f && f->kind() == FormKind::MdiChild)
            out.push_back(f.data());
    return out;
}

int WindowRegistry::loadCount(const std::string& name) const
{
    const auto it = loads_.find(name);
    return it == loads_.end() ? 0 : it->second;
}

void WindowRegistry::childrenChanged()
{
    if (onChildrenChanged_)
        onChildrenChanged_();
}

}  // namespace bw
