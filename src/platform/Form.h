#pragma once

#include <QWidget>

#include <functional>
#include <typeindex>

namespace orv {

// Designs are given in twips (1440 to the inch); the windows assume a screen
// of 96 dots an inch, so 15 twips to a pixel.
constexpr int TwipsPerPixel = 15;
constexpr int twips(double tw) { return int(tw / TwipsPerPixel + (tw >= 0 ? 0.5 : -0.5)); }
QRect twipsRect(double left, double top, double width, double height);

// A program window with the life cycle that the designs rely on: one instance,
// created and loaded on first use, with load, activation, deactivation and
// unload steps. Windows are reached through Forms::get<T>(), never built by hand.
class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(const QString &objectName, QWidget *parent = nullptr);
    ~Form() override;

    // Modeless show; makes the window the program's active window.
    void showForm();
    // Hide; when the window was active, the window the user used before it
    // becomes active again, as the windowing system does.
    void hideForm();
    // The centring rule applied at load: (screen - outer size) / 2, unclamped.
    void centre();
    // Asks to close the window: the close question may cancel, else unload.
    bool requestClose();

    bool isLoaded() const { return m_loaded; }

    // Steps, overridden by the windows that have them.
    virtual void loadStep() {}
    virtual void activateStep() {}
    virtual void deactivateStep() {}
    // Runs before an unload asked for by the user or the program; false keeps the window.
    virtual bool queryUnloadStep() { return true; }
    virtual void unloadStep() {}

signals:
    // After the unload step, while the window is still on screen: a window
    // that comes back when this one goes (the home screen) listens here
    // rather than being called by it.
    void unloaded();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;

private:
    friend class Forms;
    bool m_loaded = false;
    bool m_unloading = false;
};

// The window registry: one instance per window type, created and loaded on
// first use, unloaded on request.
class Forms {
public:
    template <class T> static T *get()
    {
        if (Form *f = lookup(typeid(T)))
            return static_cast<T *>(f);
        T *f = new T();
        registerAndLoad(typeid(T), f);
        return f;
    }
    template <class T> static T *find() { return static_cast<T *>(lookup(typeid(T))); }
    template <class T> static void load() { get<T>(); }
    template <class T> static void unload()
    {
        if (Form *f = lookup(typeid(T)))
            unload(f);
    }
    template <class T> static bool isLoaded() { return lookup(typeid(T)) != nullptr; }

    // Runs the unload step (never cancelled) and destroys the window.
    static void unload(Form *form);
    static void unloadAll();

    // The window whose activation step ran last and that has not been deactivated.
    static Form *active();
    // Makes a window the program's active window, running deactivation and activation steps.
    static void activate(Form *form);

    // Ends the program at once: every window vanishes and no further step runs.
    static void endProgram();
    static bool hasEnded();
    // Tests replace the process exit by their own record of it.
    static void setEndHandler(std::function<void()> handler);
    // Forget every window and the ended state (tests).
    static void reset();

private:
    friend class Form;
    static Form *lookup(std::type_index type);
    static void registerAndLoad(std::type_index type, Form *form);
    static void formHidden(Form *form);
    static void systemActivated(Form *form);
};

} // namespace orv
