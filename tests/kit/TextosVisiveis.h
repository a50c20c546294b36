#pragma once

// What a window shows in words, for the checks that every screen is in Portuguese: titles,
// labels, buttons, tabs, group titles, placeholders (the grids' filter row), combo entries,
// actions and the column titles of grids and lists. The rows' data (names, products) are left
// out: they are the firm's, not the program's.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStringList>
#include <QTabBar>
#include <QWidget>

namespace testsupport {

inline QStringList textosVisiveis(const QWidget& janela)
{
    QStringList textos;
    textos << janela.windowTitle();
    QList<const QWidget*> widgets{&janela};
    for (const QWidget* w : janela.findChildren<QWidget*>()) {
        widgets << w;
    }
    for (const QWidget* w : widgets) {
        if (const auto* l = qobject_cast<const QLabel*>(w)) {
            textos << l->text();
        } else if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
            textos << b->text() << b->toolTip();
        } else if (const auto* g = qobject_cast<const QGroupBox*>(w)) {
            textos << g->title();
        } else if (const auto* t = qobject_cast<const QTabBar*>(w)) {
            for (int i = 0; i < t->count(); ++i) {
                textos << t->tabText(i);
            }
        } else if (const auto* e = qobject_cast<const QLineEdit*>(w)) {
            textos << e->placeholderText();
        } else if (const auto* c = qobject_cast<const QComboBox*>(w); c != nullptr && !c->isEditable()) {
            for (int i = 0; i < c->count(); ++i) {
                textos << c->itemText(i);
            }
        } else if (const auto* v = qobject_cast<const QAbstractItemView*>(w); v != nullptr && v->model() != nullptr) {
            for (int i = 0; i < v->model()->columnCount(); ++i) {
                textos << v->model()->headerData(i, Qt::Horizontal).toString();
            }
        }
        for (const QAction* a : w->actions()) {
            textos << a->text() << a->toolTip();
        }
    }
    textos.removeAll(QString());
    return textos;
}

// The English words of the toolkits' own texts that a screen of these programs must not show.
inline QStringList palavrasInglesas(const QStringList& textos)
{
    static const QRegularExpression palavras(
        QStringLiteral("\\b(Click|define|filter|Filter|Cancel|Close|Folder|Today|True|False|Delete|Open|Save|Apply|"
                       "Yes|Search|Name|Size|Type|Date|Modified|Print|Preview|Error|Warning|Customize|Columns|Drag|"
                       "Empty|record|Requested|failed|Back|Forward|Look|File|Files|Directory|Select|Undo|Redo|Cut|"
                       "Copy|Paste|All|Clear|Blanks|Custom)\\b"));
    QStringList achadas;
    for (const QString& t : textos) {
        if (palavras.match(t).hasMatch()) {
            achadas << t;
        }
    }
    achadas.removeDuplicates();
    return achadas;
}

} // namespace testsupport
