/*
 * Checks the focus-exit handler: leaving a watched editor runs the callback once, and a non-null
 * return sends focus back without the callback running again. Moving to the skipped cancel button
 * runs nothing. Leaving an unwatched editor runs nothing either.
 */
#include "platform/ui/FieldExitHandler.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

// A form with two watched editors, a third one and a cancel button; the handler refuses leaving
// the first editor (the focus goes back to it) and counts its runs.
struct Formulario
{
    Formulario()
    {
        auto* l = new QVBoxLayout(&janela);
        for (QWidget* w : std::initializer_list<QWidget*>{a, b, c, cancela}) {
            l->addWidget(w);
        }
        // The callback gets the widget being left and the one taking focus. The tests show that
        // returning a widget puts focus back on it, and returning nullptr lets the move stand.
        saida = new ui::FieldExitHandler(&janela, [this](QWidget* deixado, QWidget* agora) -> QWidget* {
            ++execucoes;
            destino = agora;
            return deixado == a && recusa ? a : nullptr;
        });
        saida->watch(a);
        saida->watch(b);
        saida->skipWhenGoingTo(cancela);
        janela.show();
        // The test relies on setFocus calls causing focus changes, so the window is made active
        // and awaited before any focus is set.
        QApplication::setActiveWindow(&janela);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&janela));
        // Each test starts with the focus on a, so the first move in it leaves a watched editor.
        // Entering a here runs nothing, since the tests expect no earlier run.
        a->setFocus();
    }

    QWidget janela;
    QLineEdit* a = new QLineEdit(&janela);
    QLineEdit* b = new QLineEdit(&janela);
    QLineEdit* c = new QLineEdit(&janela);
    QPushButton* cancela = new QPushButton(QStringLiteral("&Cancelar"), &janela);
    ui::FieldExitHandler* saida = nullptr;
    int execucoes = 0;
    QWidget* destino = nullptr;
    // Starts true, so the handler refuses unless a test clears this flag.
    bool recusa = true;
};

TEST(FieldExitHandler, RecusaVoltaSemReentrar)
{
    Formulario f;
    f.b->setFocus();
    // Only one run: putting focus back on a leaves b, which is watched, yet the callback does not
    // run again.
    EXPECT_EQ(f.execucoes, 1);
    EXPECT_EQ(f.destino, f.b) << "the handler knows where the focus went";
    EXPECT_EQ(QApplication::focusWidget(), f.a);
}

TEST(FieldExitHandler, NadaAoIrParaCancelar)
{
    Formulario f;
    f.cancela->setFocus();
    EXPECT_EQ(f.execucoes, 0);
    EXPECT_EQ(QApplication::focusWidget(), f.cancela);
}

TEST(FieldExitHandler, AceitaDeixaSeguir)
{
    Formulario f;
    f.recusa = false;
    f.c->setFocus();
    EXPECT_EQ(f.execucoes, 1);
    EXPECT_EQ(QApplication::focusWidget(), f.c);
    // Focus now leaves c, which was never passed to watch, so the count stays at 1.
    f.a->setFocus();
    EXPECT_EQ(f.execucoes, 1) << "leaving an unwatched editor runs nothing";
}

} // namespace
