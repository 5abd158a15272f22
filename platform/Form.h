#pragma once
// A window of the program and the registry that keeps each window at most
// once. The first touch of a window (or of any of its controls) creates it
// and runs its Load; a child window of the main frame is shown when it loads,
// a separate window only when it is shown; hiding keeps it loaded; closing
// runs QueryUnload (which may refuse) and Unload, then destroys it once the
// handlers that were running have returned (a handler waiting on a message
// box still has its window). A separate window belongs to the main frame as
// a dialog to its owner: it stands in front of the frame and goes down with
// it, but the frame's closing leaves it open. The program ends when its last
// window has gone, however it went.

#include <QList>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "model/state/Finestre.h"
#include "platform/ControlHost.h"
#include "platform/Focus.h"
#include "platform/Runtime.h"

class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QMenuBar;
class QHBoxLayout;
class QVBoxLayout;

namespace bw {

class WindowRegistry;

// Why a window is being closed: the user's close box, the program's code,
// the desktop session ending, or the main frame closing its children.
enum class UnloadMode { ControlMenu = 0, Code = 1, AppWindows = 2, MdiForm = 4 };

enum class FormKind { MdiChild, TopLevel };

// A window's controls are reachable by name (their object names) through
// Controlli, so the model and other windows can read and write them.
class Form : public QWidget, public ControlHost {
    Q_OBJECT
public:
    Form(WindowRegistry& registry, std::string name, FormKind kind);
    ~Form() override;

    const std::string& formName() const override { return name_; }
    QWidget& hostWidget() override { return *this; }
    FormKind kind() const { return kind_; }

    virtual void Form_Load() {}
    // The part of Load that only sets how the window looks: its captions in
    // the program's language, what stands greyed out or hidden until there
    // is something to act on. A window built ahead is given it while the
    // program waits, so that its controls are measured and laid out with
    // their texts then; its Load gives it again and finds nothing to change.
    virtual void Form_Look() {}
    virtual void Form_Activate() {}
    virtual void Form_QueryUnload(bool& /*cancel*/, UnloadMode /*mode*/) {}
    virtual void Form_Unload(bool& /*cancel*/) {}

    // The window's own menu bar; while a child window with menus is the
    // frame's current child, its menus replace the frame's. A separate
    // window shows them on a bar of its own at the top of its layout.
    QMenu* addMenu(const QString& caption);
    const QList<QMenu*>& menus() const { return menus_; }
    // A command standing on the menu bar itself, after what is there so far.
    QAction* addMenuCommand(const QString& caption);
    // What the window puts on the menu bar, in order: its menus and commands.
    const QList<QAction*>& menuBarActions() const { return barActions_; }

    void Show();
    void Hide();
    // Closes the window by code; false when its QueryUnload or Unload refused.
    bool Unload();

    // What stands on the screen: the MDI sub-window of a child, or the form.
    QWidget* container();
    // Position and size in twips (the sub-window's inside the frame).
    void setGeometryTwips(int left, int top, int width, int height);

    // Controls by name: line edits, combos, labels, buttons, frames, menu
    // commands. Visible and Enabled are the control's own properties.
    std::string Text(const std::string& nome) override;
    void SetText(const std::string& nome, const std::string& testo) override;
    bool Visible(const std::string& nome) override;
    void SetVisible(const std::string& nome, bool visibile) override;
    bool Enabled(const std::string& nome) override;
    void SetEnabled(const std::string& nome, bool abilitato) override;
    std::string Caption(const std::string& nome) override;
    void SetCaption(const std::string& nome, const std::string& testo) override;
    std::uint32_t ForeColor(const std::string& nome) override;
    void SetForeColor(const std::string& nome, std::uint32_t colore) override;
    std::uint32_t BackColor(const std::string& nome) override;
    void SetBackColor(const std::string& nome, std::uint32_t colore) override;
    // Horizontal alignment of a label's caption or a line edit's text.
    Allineamento Alignment(const std::string& nome) override;
    void SetAlignment(const std::string& nome, Allineamento a) override;

    // The tick of a check box (1 or 0), or of an option button (1 selected).
    int Value(const std::string& nome) override;
    void SetValue(const std::string& nome, int valore) override;

    bool Locked(const std::string& nome) override;
    void SetLocked(const std::string& nome, bool bloccato) override;
    void SetFocus(const std::string& nome) override;

    // The control of that name, or null (with a warning) when there is none.
    QObject* control(const std::string& nome) const;

    // The window's focus (Focus.h) and the run's queued keys (Runtime.h).
    FocusController& focus() override { return *focus_; }
    Runtime& runtime();
    void SendKeys(const std::string& keys) override { runtime().SendKeys(keys); }
    void becameActive() override { runtime().setActiveForm(this); }
    // A control made under this window tells its name at once, so that the
    // first lookup by that name need not search every widget of the window.
    void ControlCreated(const std::string& nome, QObject* controllo) override
    {
        controls_.try_emplace(nome, controllo);
    }
    // The window is being closed: its controls run no more focus handlers.
    bool unloading() const override { return unloading_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    friend class WindowRegistry;
    // The bar of a separate window (made with its first menu), else null.
    QMenuBar* separateBar();

    WindowRegistry& registry_;
    std::string name_;
    FormKind kind_;
    QList<QMenu*> menus_;
    QList<QAction*> barActions_;
    QMenuBar* bar_ = nullptr;
    QPointer<QMdiSubWindow> sub_;
    // The frame's client area this child stands in, kept apart from sub_:
    // while the sub-window is being destroyed it can no longer be asked, and
    // the area itself may be half destroyed (only its QObject is used then).
    QPointer<QObject> area_;
    bool unloading_ = false;
    FocusController* focus_;
    // The controls found by name so far: a window's handlers reach the same
    // few dozen controls again and again.
    mutable std::unordered_map<std::string, QPointer<QObject>> controls_;
};

class WindowRegistry {
public:
    WindowRegistry();
    WindowRegistry(const WindowRegistry&) = delete;
    WindowRegistry& operator=(const WindowRegistry&) = delete;
    ~WindowRegistry();

    // The window of type F, created with `make` and loaded on first touch.
    template <class F, class Make>
    F& get(Make&& make)
    {
        if (F* f = find<F>())
            return *f;
        F* f = static_cast<F*>(takePrepared(std::type_index(typeid(F))));
        if (!f)
            f = make();
        adopt(std::type_index(typeid(F)), f);
        load(*f);
        return *f;
    }

    template <class F>
    F* find() const
    {
        const auto it = forms_.find(std::type_index(typeid(F)));
        return it == forms_.end() ? nullptr : static_cast<F*>(it->second.data());
    }

    // A window of type F built ahead with `make` while the program waits
    // for the user, so that the command that shows it only loads it: kept
    // hidden and outside the registry (nothing finds it by name, it keeps no
    // program alive) until `get` takes it; another is built a while after.
    // A window of type F that already stands when this is asked (built on
    // the spot: a project named on the command line opens with the frame)
    // is the one it was for: nothing is built behind it, the first is built
    // a while after it has gone.
    template <class F, class Make>
    void prepareAhead(Make make)
    {
        prepareAhead(std::type_index(typeid(F)), [make]() -> Form* { return make(); });
    }
    void prepareAhead(std::type_index key, std::function<Form*()> make);
    // How long after one is taken the next is built (ms).
    void setPrepareAgainAfter(int ms) { prepareAgainAfter_ = ms; }
    // The window of type F standing built ahead, or null.
    template <class F>
    F* prepared() const
    {
        const auto it = prepared_.find(std::type_index(typeid(F)));
        return it == prepared_.end() ? nullptr : static_cast<F*>(it->second.get());
    }

    Form* findByName(const std::string& name) const;
    bool isLoaded(const Form& f) const;
    bool isLoaded(const std::string& name) const;
    // Closes a window; closing one that is not loaded does nothing and
    // answers true.
    bool unload(Form& f, UnloadMode mode);

    // The loaded windows by name, in the order they were created.
    std::vector<std::string> loadedNames() const;
    // The loaded child windows of the main frame, in creation order.
    std::vector<Form*> children() const;
    int loadCount(const std::string& name) const;

    // The frame's client area that holds the child windows.
    void setMdiArea(QMdiArea* area) { mdi_ = area; }
    QMdiArea* mdiArea() const { return mdi_; }
    // Told whenever a child window comes or goes, so the frame can swap menus.
    void setOnChildrenChanged(std::function<void()> f) { onChildrenChanged_ = std::move(f); }
    void childrenChanged();

    // Queued keys and open boxes of this run.
    Runtime& runtime() { return runtime_; }

    // The program's end: once a window has gone (closed by its close box or
    // by code, or hidden) and no window of the program is left on the
    // screen, `fine` runs, after the handler that took the window away and
    // once no box is open. The program sets it to end its event loop; left
    // unset (tests), nothing ends.
    void setOnLastWindowGone(std::function<void()> fine) { onLastWindowGone_ = std::move(fine); }
    // A window left the screen: the main frame's closing tells it here, the
    // windows of the registry by themselves.
    void windowGone();
    // Whether any window of the program stands on the screen: the main
    // frame or a separate window (boxes are told apart by the runtime).
    bool anyWindowShown() const;

private:
    Form* takePrepared(std::type_index key);
    // A window of that type has gone: the next is built ahead a while
    // after, unless one stands ready.
    void prepareAfterGone(std::type_index key);
    void buildPreparedLater(std::type_index key, int ms);
    void buildPrepared(std::type_index key);
    void paintPrepared(std::type_index key);
    void adopt(std::type_index key, Form* f);
    void load(Form& f);
    void forget(Form& f);
    // Destroys a window unloaded: at once when no box is open, else once the
    // last box has closed, so that a handler waiting on a box never finds
    // its window gone when the box returns.
    void destroy(QWidget* w);
    void destroyPending();
    void checkLastWindow();

    std::map<std::type_index, QPointer<Form>> forms_;
    std::vector<QPointer<Form>> order_;
    std::map<std::string, int> loads_;
    QMdiArea* mdi_ = nullptr;
    std::function<void()> onChildrenChanged_;
    std::function<void()> onLastWindowGone_;
    std::vector<QPointer<QWidget>> pending_;  // unloaded while a box was open
    bool checkPosted_ = false;
    std::map<std::type_index, std::function<Form*()>> makers_;
    std::map<std::type_index, std::unique_ptr<Form>> prepared_;
    // Once the window taken has been painted and the builder has had a look.
    int prepareAgainAfter_ = 300;
    Runtime runtime_;
};

// The outer column of a separate window of fixed size: a title bar with its
// close box that can minimise it but never maximise it, and the size its
// contents ask for. The caller sets the margins and the spacing.
QVBoxLayout* FixedWindowColumn(QWidget& finestra, const QString& titolo, bool minimizza = true);

// A row holding one widget in its middle, as a window's lone OK button.
QHBoxLayout* CentredRow(QWidget* w);

// Names a plain Qt widget of a window's layout, so the window's code and its
// tests find it by the name it goes by.
template <class W>
W* named(W* w, const char* nome)
{
    w->setObjectName(QString::fromLatin1(nome));
    return w;
}

}  // namespace bw
