#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QDialog;

namespace ui {

class ModalScript;

// What the runner saw of one modal dialog: its object name, title, text (the "tolmText"
// property that message boxes set; empty for plain forms) and the result it ended with.
struct ModalRecord
{
    QString name;
    QString title;
    QString text;
    int result = 0;
};

// The one place where every message box and every modal form is run.
//
// In the programs exec() shows the dialog modally and answers its result. While a ModalScript
// is installed (tests), the dialog is shown without a nested event loop and the script's steps
// are applied to it, one after another, until the dialog is finished; a step may open further
// modal dialogs (a login inside a message box), which take the following steps. Every dialog run
// is recorded (records()) whatever the mode.
//
// Notes:
// - A dialog must end through QDialog::done()/accept()/reject(); the runner watches finished().
// - When the script runs out of steps or a step does not match the dialog, the runner records
//   the error in the script and ends the dialog with result 0, so that a wrong test fails
//   instead of hanging.
class ModalRunner
{
public:
    // Runs the dialog modally and answers QDialog::result().
    static int exec(QDialog& dialog);

    // Installs a script (not owned) for the dialogs that follow; nullptr returns to real modality.
    static void setScript(ModalScript* script);
    static ModalScript* script();
    // While set, runs before every dialog is shown or recorded; it refuses the dialog by
    // throwing (a scope in which no dialog may open). Empty: none.
    static void setRefusal(std::function<void(const QDialog&)> refusal);

    static const QList<ModalRecord>& records();
    static void clearRecords();
};

// One step of a script: which dialog it expects and what it does to it.
struct ModalStep
{
    QString dialogName;       // object name expected; empty accepts any dialog
    QString textContains;     // part of the dialog's text expected; empty accepts any text
    std::function<void(QDialog&)> action;
    QString description;
};

// Answers modal dialogs in tests, in order. Build it with the helpers, install it with
// ScriptScope, and check errors() at the end.
//
// Example:
//   ModalScript s;
//   s.expect("Mensagens", "Deseja excluir").press("&Sim");
//   s.expect("FUsuarios").fill("edtCodigo", "7").fill("edtSenha", "123").press("&OK");
class ModalScript
{
public:
    class StepBuilder
    {
    public:
        explicit StepBuilder(ModalStep& step) : m_step(step) {}
        // Sets the text of a line edit (QLineEdit, or the line edit inside a combo/spin box)
        // found by object name, as if typed: focus goes to it first, then away on the next step.
        StepBuilder& fill(const QString& objectName, const QString& text);
        // Clicks the button whose text (accelerator '&' included) or object name is `button`.
        StepBuilder& press(const QString& button);
        // Sends a key to the dialog's focused widget (or the dialog itself).
        StepBuilder& key(int key, int modifiers = 0);
        // Types the text into the dialog's focused widget, one key press per character (where
        // the focus stands: nothing is focused or selected for it first).
        StepBuilder& type(const QString& text);
        // Any other work on the dialog.
        StepBuilder& run(std::function<void(QDialog&)> action);

    private:
        ModalStep& m_step;
    };

    StepBuilder expect(const QString& dialogName = {}, const QString& textContains = {});

    bool hasSteps() const { return m_next < m_steps.size(); }
    int remainingSteps() const { return int(m_steps.size() - m_next); }
    QStringList errors() const { return m_errors; }

private:
    friend class ModalRunner;
    // Applies the next step to the dialog; answers false (and records why) when it cannot.
    bool applyNext(QDialog& dialog, const ModalRecord& seen);

    std::vector<std::unique_ptr<ModalStep>> m_steps;
    size_t m_next = 0;
    QStringList m_errors;
};

// Installs a script for its lifetime and restores the previous one afterwards.
class ScriptScope
{
public:
    explicit ScriptScope(ModalScript& script);
    ~ScriptScope();
    ScriptScope(const ScriptScope&) = delete;
    ScriptScope& operator=(const ScriptScope&) = delete;

private:
    ModalScript* m_previous;
};

} // namespace ui
