/*
 * Takes a window from its first load to its destruction and lets code reach its controls by name.
 * The registry adopts a form, putting it in an MDI sub-window or making it a dialog of the frame,
 * then loads it. The close box and closing by code meet in one unload, which asks the form twice,
 * forgets it, hides it and hands its container on for destruction; unloading_ keeps that from
 * starting again. The accessors by name share a cached lookup and pick the Qt call by the type of
 * object found.
 */
#include "platform/Form.h"

#include <QAbstractButton>
#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QtDebug>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

#include "platform/Colours.h"
#include "platform/Controls.h"

namespace bw {

Form::Form(WindowRegistry& registry, std::string name, FormKind kind)
    : registry_(registry), name_(std::move(name)), kind_(kind), focus_(new FocusController(*this))
{
    setObjectName(QString::fromStdString(name_));
}

Runtime& Form::runtime()
{
    return registry_.runtime();
}

bool Form::focusNextPrevChild(bool next)
{
    // Tab and Shift+Tab on the window's controls never get here: the focus
    // controller takes them first. What does get here is Qt moving the focus
    // on its own (a focused control hidden or disabled); a window made of
    // controls keeps its logical focus and ignores it.
    if (focus_->controls().empty())
        return QWidget::focusNextPrevChild(next);
    // True tells Qt that the move has been dealt with, though no focus has changed.
    return true;
}

Form::~Form()
{
    // The frame may activate another child while this one is being taken
    // apart; it must not reach this window's Activate any more.
    if (area_)
        QObject::disconnect(area_, nullptr, this, nullptr);
}

// Made on first use, by addMenu or addMenuCommand. A child window gets null, and its menus are
// then only recorded in the lists the frame can read.
QMenuBar* Form::separateBar()
{
    if (kind_ != FormKind::TopLevel)
        return nullptr;
    if (!bar_) {
        bar_ = new QMenuBar(this);
        bar_->setNativeMenuBar(false);  // in the window, as its layout has it
        // The first menu may come before the window has a layout; Show puts the bar in place then.
        if (layout())
            layout()->setMenuBar(bar_);
    }
    return bar_;
}

QMenu* Form::addMenu(const QString& caption)
{
    auto* menu = new QMenu(caption, this);
    menus_.append(menu);
    // The menu's own action goes in the same list as the plain commands, so the order in which
    // menus and commands were added is kept.
    barActions_.append(menu->menuAction());
    if (QMenuBar* bar = separateBar())
        bar->addMenu(menu);
    return menu;
}

QAction* Form::addMenuCommand(const QString& caption)
{
    auto* action = new QAction(caption, this);
    barActions_.append(action);
    if (QMenuBar* bar = separateBar())
        bar->addAction(action);
    return action;
}

// Before adopt has run, and for a separate window, sub_ is null and the form stands for itself.
QWidget* Form::container()
{
    return sub_ ? static_cast<QWidget*>(sub_.data()) : this;
}

void Form::Show()
{
    if (bar_ && layout() && layout()->menuBar() != bar_)
        layout()->setMenuBar(bar_);
    QWidget* w = container();
    w->show();
    w->raise();
    // A child is made current through the MDI area, because activateWindow on it would act on the
    // top-level window around it, the frame.
    if (sub_ && registry_.mdiArea())
        registry_.mdiArea()->setActiveSubWindow(sub_);
    else
        w->activateWindow();
}

// The form stays in the registry, so the next get returns it as it was, without another Form_Load.
// The registry is told because this may have been the last window on the screen.
void Form::Hide()
{
    container()->hide();
    registry_.windowGone();
}

bool Form::Unload()
{
    return registry_.unload(*this, UnloadMode::Code);
}

// For a child the geometry goes to the sub-window, title bar and border included; set on the form
// itself it would only shift it inside that sub-window.
void Form::setGeometryTwips(int left, int top, int width, int height)
{
    container()->setGeometry(Twips(left), Twips(top), Twips(width), Twips(height));
}

void Form::closeEvent(QCloseEvent* event)
{
    // A close that arrives while unload is at work, or for a form the registry does not hold, is
    // accepted without asking the window's handlers.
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
    // Qt sends this event both when activation is gained and when it is lost, hence the
    // isActiveWindow test. Child windows are left out because adopt wires their activation to the
    // MDI area.
    if (event->type() == QEvent::ActivationChange && kind_ == FormKind::TopLevel &&
        isActiveWindow())
        Form_Activate();
    QWidget::changeEvent(event);
}

WindowRegistry::WindowRegistry()
{
    // The connection hangs on runtime_, a member of the registry, so it ends together with it.
    QObject::connect(&runtime_, &Runtime::boxesClosed, &runtime_, [this] { destroyPending(); });
}

WindowRegistry::~WindowRegistry()
{
    // Windows built ahead never went through adopt, so the loop over order_ would not reach them;
    // the map owns them.
    prepared_.clear();
    // Whatever is still loaded goes with the registry; child windows go with
    // their sub-window.
    for (auto& f : order_) {
        // The pointer is null when the form has already been destroyed, for example along with its
        // parent.
        if (!f)
            continue;
        QWidget* w = f->container();
        // Set before the delete, so that the controls run no focus handlers while they are taken
        // apart. Neither Form_QueryUnload nor Form_Unload is asked here.
        f->unloading_ = true;
        delete w;
    }
    for (auto& w : pending_)
        delete w.data();
}

// Called by get before load, so that Form_Load already finds the form registered and, for a child,
// standing in its sub-window.
void WindowRegistry::adopt(std::type_index key, Form* f)
{
    forms_[key] = f;
    order_.push_back(f);
    if (f->kind() == FormKind::TopLevel && mdi_) {
        // Owned by the frame as a dialog is: the desktop keeps it in front
        // of the frame, also when the frame is clicked or a box of its own
        // closes. It keeps its own place, title bar and close box.
        QWidget* frame = mdi_->window();
        // Only the window type is exchanged; hints such as the title bar buttons chosen by
        // FixedWindowColumn are kept. Changing the parent also hides the window, so this has to
        // come before it is shown.
        if (f->parentWidget() != frame)
            f->setParent(frame, (f->windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
    }
    if (f->kind() == FormKind::MdiChild && mdi_) {
        QMdiSubWindow* sub = mdi_->addSubWindow(f);
        // addSubWindow turns this attribute on. Left on, Qt would delete the window on close by
        // itself, even while a handler waiting on a message box still needs it.
        sub->setAttribute(Qt::WA_DeleteOnClose, false);
        // The window fills its own background, in the sub-window's colour
        // (the same palette, handed down): a control repainted inside it, a
        // field typed into or the import's bar moving, then redraws the
        // window under that control, not also the sub-window's title bar and
        // frame, which Qt's sub-window draws whole at every paint.
        f->setAutoFillBackground(true);
        f->sub_ = sub;
        f->area_ = mdi_;
        QObject::connect(mdi_, &QMdiArea::subWindowActivated, f, [f](QMdiSubWindow* w) {
            // Qt reports null when no sub-window is active, and sub_ turns null once its
            // sub-window is gone; without the first test the two nulls would match.
            if (w && w == f->sub_)
                f->Form_Activate();
        });
    }
}

void WindowRegistry::load(Form& f)
{
    // Counted before Form_Load runs, so a window that closes itself during its Load still counts
    // as loaded once.
    ++loads_[f.formName()];
    f.Form_Load();
    // A child window of the frame stands on the screen once it is loaded,
    // unless its Load already closed it.
    if (isLoaded(f) && f.kind() == FormKind::MdiChild) {
        f.container()->show();
        childrenChanged();
    }
}

// Compares addresses and reads nothing from f, which is why load can ask it first after a
// Form_Load that may have closed the window.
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

// Both questions come before any change, so a refusal from either leaves the window loaded and as
// it was. True means the window is closed, was not loaded, or is already on its way out.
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
    // Raised before the hide, so that a close event or a second unload caused by it passes
    // straight through.
    f.unloading_ = true;
    // Out of the registry before it is hidden and destroyed: code that touches this type from here
    // on gets a new window, not the one going away.
    forget(f);
    QWidget* w = f.container();
    w->hide();
    destroy(w);
    if (f.kind() == FormKind::MdiChild)
        childrenChanged();
    // Told last, when the window is both out of the registry and off the screen.
    windowGone();
    return true;
}

void WindowRegistry::forget(Form& f)
{
    for (auto it = forms_.begin(); it != forms_.end(); ++it) {
        if (it->second.data() == &f) {
            // Copied because erasing the entry destroys the key that the iterator refers to.
            const std::type_index key = it->first;
            forms_.erase(it);
            prepareAfterGone(key);
            break;
        }
    }
    // Entries whose form was destroyed some other way are swept out at the same time.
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

// Counts loads, not windows standing now: forget leaves the number alone, so a window loaded,
// closed and loaded again gives 2. A name never loaded gives 0.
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

// --- Controls by name ----------------------------------------------------

namespace bw {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// Colours live in dynamic properties so that a read gives back exactly the
// value written, system colours included.
constexpr const char* kFore = "bwForeColor";
constexpr const char* kBack = "bwBackColor";

// Starts from the palette the widget has and changes only the roles whose property was set. An
// unset property is an invalid QVariant, so colour value 0 is still told apart from no colour.
void applicaColori(QWidget* w)
{
    QPalette pal = w->palette();
    const QVariant fore = w->property(kFore);
    const QVariant back = w->property(kBack);
    if (fore.isValid()) {
        const QColor c = ColourOf(fore.toUInt());
        // Widgets draw their text from different roles: line edits from Text, labels from
        // WindowText, buttons from ButtonText. Setting the three together spares a choice by type.
        pal.setColor(QPalette::Text, c);
        pal.setColor(QPalette::WindowText, c);
        pal.setColor(QPalette::ButtonText, c);
    }
    if (back.isValid()) {
        const QColor c = ColourOf(back.toUInt());
        pal.setColor(QPalette::Base, c);
        pal.setColor(QPalette::Window, c);
        pal.setColor(QPalette::Button, c);
    }
    w->setPalette(pal);
    // A label, for one, does not paint its background unless told to; line edits and combos fill
    // their own from the palette.
    if (back.isValid() && !qobject_cast<QLineEdit*>(w) && !qobject_cast<QComboBox*>(w))
        w->setAutoFillBackground(true);
}

}  // namespace

QObject* Form::control(const std::string& nome) const
{
    // The one found before, while it is still there under that name and in
    // this window.
    if (const auto it = controls_.find(nome); it != controls_.end() && it->second) {
        QObject* o = it->second;
        // A cached object may be alive but moved to another window, so its parents are followed up
        // to this form; the name is checked as well because it can change.
        const QObject* sopra = o->parent();
        while (sopra && sopra != this)
            sopra = sopra->parent();
        if (sopra && o->objectName() == q(nome))
            return o;
    }
    // The search goes through all levels of descendants and asks for QObject, not QWidget, so that
    // menu commands, which are QActions, are found too.
    QObject* o = findChild<QObject*>(q(nome));
    if (!o) {
        qWarning("%s has no control named %s", name_.c_str(), nome.c_str());
        controls_.erase(nome);
        return nullptr;
    }
    controls_[nome] = o;
    return o;
}

// The program's own controls are asked first, then the plain Qt editors. Labels, buttons and other
// objects without an editable text answer with their caption.
std::string Form::Text(const std::string& nome)
{
    QObject* o = control(nome);
    if (Control* c = AsControl(o))
        return c->Text();
    if (auto* e = qobject_cast<QLineEdit*>(o))
        return e->text().toStdString();
    if (auto* c = qobject_cast<QComboBox*>(o))
        return c->currentText().toStdString();
    if (auto* t = qobject_cast<QTextEdit*>(o))
        return t->toPlainText().toStdString();
    if (auto* t = qobject_cast<QPlainTextEdit*>(o))
        return t->toPlainText().toStdString();
    return Caption(nome);
}

void Form::SetText(const std::string& nome, const std::string& testo)
{
    QObject* o = control(nome);
    if (Control* c = AsControl(o)) {
        c->SetText(testo);
        return;
    }
    const QString t = q(testo);
    if (auto* e = qobject_cast<QLineEdit*>(o)) {
        // Setting the same text again would still move the cursor to the end and drop the undo
        // history, so equal text is left alone here and in the cases below.
        if (e->text() != t)
            e->setText(t);
    } else if (auto* c = qobject_cast<QComboBox*>(o)) {
        if (c->currentText() != t)
            c->setEditText(t);
    } else if (auto* te = qobject_cast<QTextEdit*>(o)) {
        if (te->toPlainText() != t)
            te->setPlainText(t);
    } else if (auto* pe = qobject_cast<QPlainTextEdit*>(o)) {
        if (pe->toPlainText() != t)
            pe->setPlainText(t);
    } else if (o) {
        SetCaption(nome, testo);
    }
}

bool Form::Visible(const std::string& nome)
{
    QObject* o = control(nome);
    if (auto* w = qobject_cast<QWidget*>(o))
        return !w->isHidden();
    if (auto* a = qobject_cast<QAction*>(o))
        return a->isVisible();
    return false;
}

void Form::SetVisible(const std::string& nome, bool visibile)
{
    QObject* o = control(nome);
    if (auto* w = qobject_cast<QWidget*>(o))
        w->setVisible(visibile);
    else if (auto* a = qobject_cast<QAction*>(o))
        a->setVisible(visibile);
}

bool Form::Enabled(const std::string& nome)
{
    QObject* o = control(nome);
    // A control inside a disabled group box still answers true here, while isEnabled would say
    // false.
    if (auto* w = qobject_cast<QWidget*>(o))
        return !w->testAttribute(Qt::WA_ForceDisabled);  // set only by its own setEnabled(false)
    if (auto* a = qobject_cast<QAction*>(o))
        return a->isEnabled();
    return false;
}

void Form::SetEnabled(const std::string& nome, bool abilitato)
{
    QObject* o = control(nome);
    if (auto* w = qobject_cast<QWidget*>(o))
        w->setEnabled(abilitato);
    else if (auto* a = qobject_cast<QAction*>(o))
        a->setEnabled(abilitato);
}

int Form::Value(const std::string& nome)
{
    if (auto* b = qobject_cast<QAbstractButton*>(control(nome)); b && b->isCheckable())
        return b->isChecked() ? 1 : 0;
    return 0;
}

// Any value but 0 sets the tick: after SetValue with 5, Value reads 1.
void Form::SetValue(const std::string& nome, int valore)
{
    // A check box runs its Click through its toggled signal, only when the
    // tick changes.
    if (auto* b = qobject_cast<QAbstractButton*>(control(nome)); b && b->isCheckable())
        b->setChecked(valore != 0);
}

// The plain QWidget case has to stay last: labels, buttons, group boxes and menus are widgets too
// and would otherwise answer with their window title. SetCaption keeps the same order.
std::string Form::Caption(const std::string& nome)
{
    QObject* o = control(nome);
    if (auto* l = qobject_cast<QLabel*>(o))
        return l->text().toStdString();
    if (auto* b = qobject_cast<QAbstractButton*>(o))
        return b->text().toStdString();
    if (auto* g = qobject_cast<QGroupBox*>(o))
        return g->title().toStdString();
    if (auto* a = qobject_cast<QAction*>(o))
        return a->text().toStdString();
    if (auto* m = qobject_cast<QMenu*>(o))
        return m->title().toStdString();
    if (auto* w = qobject_cast<QWidget*>(o))
        return w->windowTitle().toStdString();
    return {};
}

void Form::SetCaption(const std::string& nome, const std::string& testo)
{
    QObject* o = control(nome);
    const QString t = q(testo);
    if (auto* l = qobject_cast<QLabel*>(o))
        l->setText(t);
    else if (auto* b = qobject_cast<QAbstractButton*>(o))
        b->setText(t);
    else if (auto* g = qobject_cast<QGroupBox*>(o))
        g->setTitle(t);
    else if (auto* a = qobject_cast<QAction*>(o))
        a->setText(t);
    else if (auto* m = qobject_cast<QMenu*>(o))
        m->setTitle(t);
    else if (auto* w = qobject_cast<QWidget*>(o))
        w->setWindowTitle(t);
}

// Reads the stored property, not the palette, and gives the window text colour when none was ever
// set through SetForeColor.
std::uint32_t Form::ForeColor(const std::string& nome)
{
    QObject* o = control(nome);
    const QVariant v = o ? o->property(kFore) : QVariant();
    return v.isValid() ? v.toUInt() : ColoreTestoFinestra;
}

void Form::SetForeColor(const std::string& nome, std::uint32_t colore)
{
    if (auto* w = qobject_cast<QWidget*>(control(nome))) {
        // Stored first, because applicaColori takes the colour from the property.
        w->setProperty(kFore, colore);
        applicaColori(w);
    }
}

std::uint32_t Form::BackColor(const std::string& nome)
{
    QObject* o = control(nome);
    const QVariant v = o ? o->property(kBack) : QVariant();
    return v.isValid() ? v.toUInt() : ColoreSfondoFinestra;
}

void Form::SetBackColor(const std::string& nome, std::uint32_t colore)
{
    if (auto* w = qobject_cast<QWidget*>(control(nome))) {
        w->setProperty(kBack, colore);
        applicaColori(w);
    }
}

bool Form::Locked(const std::string& nome)
{
    Control* c = AsControl(control(nome));
    return c && c->Locked();
}

void Form::SetLocked(const std::string& nome, bool bloccato)
{
    if (Control* c = AsControl(control(nome)))
        c->SetLocked(bloccato);
}

// Works only for the program's own controls; a plain Qt widget of that name is left without focus.
void Form::SetFocus(const std::string& nome)
{
    if (Control* c = AsControl(control(nome)))
        c->SetFocus();
}

namespace {

Qt::Alignment orizzontale(Allineamento a)
{
    switch (a) {
    case Allineamento::Destra: return Qt::AlignRight;
    case Allineamento::Centro: return Qt::AlignHCenter;
    case Allineamento::Sinistra: break;
    }
    return Qt::AlignLeft;
}

// Anything neither right nor centred counts as left, justified text included.
Allineamento daQt(Qt::Alignment a)
{
    if (a & Qt::AlignRight)
        return Allineamento::Destra;
    if (a & Qt::AlignHCenter)
        return Allineamento::Centro;
    return Allineamento::Sinistra;
}

}  // namespace

Allineamento Form::Alignment(const std::string& nome)
{
    QObject* o = control(nome);
    if (auto* l = qobject_cast<QLabel*>(o))
        return daQt(l->alignment());
    if (auto* e = qobject_cast<QLineEdit*>(o))
        return daQt(e->alignment());
    return Allineamento::Sinistra;
}

// The vertical part is carried over: a label at left and vertically centred, set to Destra, ends
// up at right and still vertically centred. Passing the horizontal flag alone would lose it.
void Form::SetAlignment(const std::string& nome, Allineamento a)
{
    QObject* o = control(nome);
    if (auto* l = qobject_cast<QLabel*>(o))
        l->setAlignment((l->alignment() & Qt::AlignVertical_Mask) | orizzontale(a));
    else if (auto* e = qobject_cast<QLineEdit*>(o))
        e->setAlignment((e->alignment() & Qt::AlignVertical_Mask) | orizzontale(a));
}

// An empty title leaves the one the window has. The window must not have a layout yet, since the
// column is installed as its layout.
QVBoxLayout* FixedWindowColumn(QWidget& finestra, const QString& titolo, bool minimizza)
{
    if (!titolo.isEmpty())
        finestra.setWindowTitle(titolo);
    // CustomizeWindowHint switches off the default title bar buttons, so only those named here
    // appear and no maximise button comes with them.
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (minimizza)
        flags |= Qt::WindowMinimizeButtonHint;
    // Changing the flags hides a window already on the screen, so this belongs to its
    // construction, before it is shown.
    finestra.setWindowFlags(flags);
    auto* colonna = new QVBoxLayout(&finestra);
    // The window follows the size hint of its contents, growing or shrinking with them, and the
    // user cannot resize it.
    colonna->setSizeConstraint(QLayout::SetFixedSize);
    return colonna;
}

// Equal stretches on both sides share the spare width, 50 and 50 out of 100, which keeps the
// widget in the middle. The row has no parent until the caller adds it to a layout.
QHBoxLayout* CentredRow(QWidget* w)
{
    auto* riga = new QHBoxLayout;
    riga->addStretch(1);
    riga->addWidget(w);
    riga->addStretch(1);
    return riga;
}

}  // namespace bw
