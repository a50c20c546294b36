#include "platform/ui/ModalRunner.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPointer>

namespace ui {

namespace {

ModalScript* g_script = nullptr;
std::function<void(const QDialog&)> g_refusal;
QList<ModalRecord> g_records;

ModalRecord describe(const QDialog& dialog)
{
    ModalRecord record;
    record.name = dialog.objectName();
    record.title = dialog.windowTitle();
    record.text = dialog.property("tolmText").toString();
    return record;
}

QWidget* janelaPrincipal()
{
    for (QWidget* janela : QApplication::topLevelWidgets()) {
        if (janela->isVisible() && qobject_cast<QMainWindow*>(janela) != nullptr) {
            return janela;
        }
    }
    return nullptr;
}

QString withoutAccelerator(QString text)
{
    return text.remove(QLatin1Char('&'));
}

} // namespace

int ModalRunner::exec(QDialog& dialog)
{
    if (g_refusal) {
        g_refusal(dialog);
    }
    ModalRecord record = describe(dialog);
    const int index = int(g_records.size());
    g_records.append(record);

    if (g_script == nullptr) {
        QPointer<QWidget> anterior = QApplication::activeWindow();
        if (!anterior) {
            // No window was active (a desktop without a window manager never activated one):
            // the dialog's own window, else the program's main window, takes the keyboard back.
            anterior = dialog.parentWidget() != nullptr ? dialog.parentWidget()->window() : janelaPrincipal();
        }
        const int result = dialog.exec();
        // The keyboard goes back to the window the dialog was opened from, also on desktops
        // without a window manager to hand it back.
        if (anterior && anterior->isVisible() && QApplication::activeWindow() != anterior) {
            anterior->activateWindow();
        }
        g_records[index].result = result;
        return result;
    }

    bool finished = false;
    QPointer<QDialog> guard(&dialog);
    const auto connection = QObject::connect(&dialog, &QDialog::finished, [&finished] { finished = true; });
    QPointer<QWidget> previousActive = QApplication::activeWindow();
    dialog.setResult(0);
    dialog.show();
    QApplication::setActiveWindow(&dialog);

    while (!finished && guard) {
        // The text may have changed since the dialog was built (it is read again per step).
        if (!g_script->applyNext(dialog, describe(dialog))) {
            if (!finished && guard) {
                dialog.done(0);
            }
            break;
        }
        if (!finished && guard && QApplication::activeWindow() != &dialog && dialog.isVisible()) {
            QApplication::setActiveWindow(&dialog);
        }
    }
    QObject::disconnect(connection);
    const int result = guard ? dialog.result() : 0;
    if (guard) {
        dialog.hide();
    }
    if (previousActive) {
        QApplication::setActiveWindow(previousActive);
    }
    g_records[index].result = result;
    return result;
}

void ModalRunner::setRefusal(std::function<void(const QDialog&)> refusal)
{
    g_refusal = std::move(refusal);
}

void ModalRunner::setScript(ModalScript* script)
{
    g_script = script;
}

ModalScript* ModalRunner::script()
{
    return g_script;
}

const QList<ModalRecord>& ModalRunner::records()
{
    return g_records;
}

void ModalRunner::clearRecords()
{
    g_records.clear();
}

ModalScript::StepBuilder ModalScript::expect(const QString& dialogName, const QString& textContains)
{
    auto step = std::make_unique<ModalStep>();
    step->dialogName = dialogName;
    step->textContains = textContains;
    step->description = dialogName + (textContains.isEmpty() ? QString() : QStringLiteral(" \"%1\"").arg(textContains));
    m_steps.push_back(std::move(step));
    return StepBuilder(*m_steps.back());
}

bool ModalScript::applyNext(QDialog& dialog, const ModalRecord& seen)
{
    if (m_next >= m_steps.size()) {
        m_errors << QStringLiteral("diálogo sem passo no roteiro: %1 \"%2\"").arg(seen.name, seen.text);
        return false;
    }
    ModalStep& step = *m_steps[m_next++];
    if (!step.dialogName.isEmpty() && step.dialogName != seen.name) {
        m_errors << QStringLiteral("esperado %1, apareceu %2 \"%3\"").arg(step.description, seen.name, seen.text);
        return false;
    }
    if (!step.textContains.isEmpty() && !seen.text.contains(step.textContains)) {
        m_errors << QStringLiteral("esperado %1, apareceu o texto \"%2\"").arg(step.description, seen.text);
        return false;
    }
    if (step.action) {
        step.action(dialog);
    }
    return true;
}

ModalScript::StepBuilder& ModalScript::StepBuilder::run(std::function<void(QDialog&)> action)
{
    auto previous = std::move(m_step.action);
    m_step.action = [previous, action](QDialog& dialog) {
        if (previous) {
            previous(dialog);
        }
        action(dialog);
    };
    return *this;
}

ModalScript::StepBuilder& ModalScript::StepBuilder::fill(const QString& objectName, const QString& text)
{
    return run([objectName, text](QDialog& dialog) {
        QWidget* widget = dialog.findChild<QWidget*>(objectName);
        if (widget == nullptr) {
            return;
        }
        QLineEdit* edit = qobject_cast<QLineEdit*>(widget);
        if (edit == nullptr) {
            if (auto* combo = qobject_cast<QComboBox*>(widget)) {
                edit = combo->lineEdit();
            } else {
                edit = widget->findChild<QLineEdit*>();
            }
        }
        widget->setFocus(Qt::OtherFocusReason);
        if (edit != nullptr) {
            edit->selectAll();
            edit->insert(text);
        } else if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) {
            memo->setPlainText(text);
        }
    });
}

ModalScript::StepBuilder& ModalScript::StepBuilder::press(const QString& button)
{
    return run([button](QDialog& dialog) {
        const auto buttons = dialog.findChildren<QAbstractButton*>();
        for (QAbstractButton* candidate : buttons) {
            if (candidate->objectName() == button || candidate->text() == button
                || withoutAccelerator(candidate->text()) == withoutAccelerator(button)) {
                if (candidate->focusPolicy() != Qt::NoFocus) {
                    candidate->setFocus(Qt::MouseFocusReason);
                }
                candidate->click();
                return;
            }
        }
    });
}

ModalScript::StepBuilder& ModalScript::StepBuilder::key(int key, int modifiers)
{
    return run([key, modifiers](QDialog& dialog) {
        QWidget* target = QApplication::focusWidget();
        if (target == nullptr || target->window() != &dialog) {
            target = dialog.focusWidget() ? dialog.focusWidget() : &dialog;
        }
        QPointer<QWidget> guard(target);
        QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers));
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::KeyboardModifiers(modifiers));
        if (guard) {
            QApplication::sendEvent(guard, &release);
        }
    });
}

ModalScript::StepBuilder& ModalScript::StepBuilder::type(const QString& text)
{
    return run([text](QDialog& dialog) {
        for (const QChar c : text) {
            QWidget* target = QApplication::focusWidget();
            if (target == nullptr || target->window() != &dialog) {
                target = dialog.focusWidget() ? dialog.focusWidget() : &dialog;
            }
            QPointer<QWidget> guard(target);
            const int code = c.isLetter() ? c.toUpper().unicode() : c.unicode();
            QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, QString(c));
            QApplication::sendEvent(target, &press);
            QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, QString(c));
            if (guard) {
                QApplication::sendEvent(guard, &release);
            }
        }
    });
}

ScriptScope::ScriptScope(ModalScript& script)
    : m_previous(ModalRunner::script())
{
    ModalRunner::setScript(&script);
}

ScriptScope::~ScriptScope()
{
    ModalRunner::setScript(m_previous);
}

} // namespace ui
