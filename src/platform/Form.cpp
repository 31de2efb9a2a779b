#include "platform/Form.h"

#include "platform/UserActions.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>

#include <cstdlib>
#include <unordered_map>
#include <vector>

namespace orv {

namespace {
struct Registry {
    std::unordered_map<std::type_index, Form *> byType;
    // Most recently activated first; used to pick the window that takes over
    // when the active one hides.
    std::vector<QPointer<Form>> history;
    QPointer<Form> active;
    bool ended = false;
    bool checkPending = false;
    std::function<void()> endHandler;
};

Registry &registry()
{
    static Registry r;
    return r;
}

void forget(Form *form)
{
    auto &r = registry();
    for (auto it = r.byType.begin(); it != r.byType.end(); ++it) {
        if (it->second == form) {
            r.byType.erase(it);
            break;
        }
    }
    r.history.erase(std::remove_if(r.history.begin(), r.history.end(),
                                   [form](const QPointer<Form> &p) { return p.isNull() || p == form; }),
                    r.history.end());
    if (r.active == form)
        r.active = nullptr;
}

// The window used most recently, other than `leaving`, that is still shown.
Form *usedBefore(Form *leaving)
{
    for (const QPointer<Form> &p : registry().history) {
        if (p && p != leaving && p->isVisible())
            return p;
    }
    return nullptr;
}

// Gives the activation to the window used before: a window manager would
// give it to some window; without one nothing does, and the keys the user
// types would go nowhere.
void handBackTo(Form *form)
{
    form->raise();
    form->activateWindow();
    Forms::activate(form);
}
} // namespace

QRect twipsRect(double left, double top, double width, double height)
{
    return QRect(twips(left), twips(top), twips(width), twips(height));
}

Form::Form(const QString &objectName, QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(objectName);
    setAttribute(Qt::WA_DeleteOnClose, false);
    // Each action of the user in a window may wait for a locked file once.
    UserActions::watch();
}

Form::~Form()
{
    forget(this);
}

void Form::showForm()
{
    if (Forms::hasEnded())
        return;
    show();
    raise();
    activateWindow();
    Forms::activate(this);
}

void Form::hideForm()
{
    if (!isVisible())
        return;
    hide();
    Forms::formHidden(this);
}

void Form::centre()
{
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    // Before the first show the frame is not known yet; the client size stands in.
    const QSize outer = frameGeometry().size().expandedTo(size());
    const int top = area.top() + (area.height() - outer.height()) / 2;
    const int left = area.left() + (area.width() - outer.width()) / 2;
    move(left, top);
}

bool Form::requestClose()
{
    if (!queryUnloadStep())
        return false;
    Forms::unload(this);
    return true;
}

void Form::closeEvent(QCloseEvent *event)
{
    // The user's close box: the same as a close request from the program.
    event->ignore();
    if (!m_unloading && m_loaded)
        requestClose();
}

bool Form::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        Forms::systemActivated(this);
    return QWidget::event(event);
}

Form *Forms::lookup(std::type_index type)
{
    auto &r = registry();
    auto it = r.byType.find(type);
    return it == r.byType.end() ? nullptr : it->second;
}

void Forms::registerAndLoad(std::type_index type, Form *form)
{
    registry().byType[type] = form;
    form->m_loaded = true;
    form->loadStep();
}

void Forms::unload(Form *form)
{
    if (!form || !form->m_loaded || form->m_unloading)
        return;
    form->m_unloading = true;
    form->unloadStep();
    emit form->unloaded();
    form->m_loaded = false;
    auto &r = registry();
    const bool wasActive = r.active == form && form->isVisible();
    form->hide();
    forget(form);
    // An unloaded window is not deactivated; the window used before it, when
    // still shown, becomes the active window, as the windowing system makes it.
    if (wasActive && !r.active) {
        if (Form *previous = usedBefore(form))
            handBackTo(previous);
    }
    // The window may be unloading itself from one of its own handlers.
    form->deleteLater();
}

void Forms::unloadAll()
{
    auto &r = registry();
    while (!r.byType.empty())
        unload(r.byType.begin()->second);
}

Form *Forms::active()
{
    return registry().active;
}

void Forms::activate(Form *form)
{
    auto &r = registry();
    if (!form || r.ended || r.active == form)
        return;
    QPointer<Form> previous = r.active;
    r.active = form;
    r.history.erase(std::remove_if(r.history.begin(), r.history.end(),
                                   [form](const QPointer<Form> &p) { return p.isNull() || p == form; }),
                    r.history.end());
    r.history.insert(r.history.begin(), QPointer<Form>(form));
    if (previous)
        previous->deactivateStep();
    if (r.active == form && !r.ended)
        form->activateStep();
}

void Forms::formHidden(Form *form)
{
    auto &r = registry();
    if (r.active != form)
        return;
    r.active = nullptr;
    form->deactivateStep();
    if (Form *previous = usedBefore(form))
        handBackTo(previous);
}

void Forms::systemActivated(Form *)
{
    // The windowing system reports activations late, after the program's own
    // show and hide calls; look once all pending events are through, and only
    // act when the user really brought another window of the program forward.
    auto &r = registry();
    if (r.checkPending)
        return;
    r.checkPending = true;
    QTimer::singleShot(0, [] {
        auto &reg = registry();
        reg.checkPending = false;
        auto *form = qobject_cast<Form *>(QApplication::activeWindow());
        if (form && form->isLoaded() && form->isVisible())
            activate(form);
    });
}

void Forms::endProgram()
{
    auto &r = registry();
    if (r.ended)
        return;
    r.ended = true;
    for (QWidget *w : QApplication::topLevelWidgets())
        w->hide();
    if (r.endHandler)
        r.endHandler();
    else
        std::exit(0);
}

bool Forms::hasEnded()
{
    return registry().ended;
}

void Forms::setEndHandler(std::function<void()> handler)
{
    registry().endHandler = std::move(handler);
}

void Forms::reset()
{
    auto &r = registry();
    std::vector<Form *> forms;
    for (auto &entry : r.byType)
        forms.push_back(entry.second);
    r.byType.clear();
    r.history.clear();
    r.active = nullptr;
    for (Form *f : forms) {
        f->m_loaded = false;
        f->hide();
        delete f;
    }
    r.ended = false;
}

} // namespace orv
