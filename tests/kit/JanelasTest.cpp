/*
 * Tests the kit's name-keyed registry of top-level windows and AbreFormMDI. A registered widget
 * reads back while it lives and reads null once it is deleted, once its entry is set to null or
 * once the registry is cleared; the typed lookup reads null when the widget is not of the
 * requested type. AbreFormMDI calls the factory only while the pointer is empty.
 */
#include "kit/Janelas.h"

#include <QCoreApplication>
#include <QDialog>
#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

TEST(Janelas, RegistroDasJanelasDeCimaPorNome)
{
    kit::limpaJanelas();
    EXPECT_EQ(kit::janela(QStringLiteral("TFTotalizaCupom")), nullptr);
    auto* fechamento = new QDialog;
    kit::registraJanela(QStringLiteral("TFTotalizaCupom"), fechamento);
    EXPECT_EQ(kit::janela(QStringLiteral("TFTotalizaCupom")), fechamento);
    EXPECT_EQ(kit::janela<QDialog>(QStringLiteral("TFTotalizaCupom")), fechamento);
    // A form that is gone reads null.
    delete fechamento;
    // The entry was never unregistered; deleting the dialog alone is enough for the lookup to read
    // null.
    EXPECT_EQ(kit::janela(QStringLiteral("TFTotalizaCupom")), nullptr);

    QWidget item;
    kit::registraJanela(QStringLiteral("TFItem"), &item);
    EXPECT_EQ(kit::janela<QDialog>(QStringLiteral("TFItem")), nullptr) << "not a dialog";
    kit::registraJanela(QStringLiteral("TFItem"), nullptr);
    EXPECT_EQ(kit::janela(QStringLiteral("TFItem")), nullptr);
    // Registered again so that only limpaJanelas can be what empties it.
    kit::registraJanela(QStringLiteral("TFItem"), &item);
    kit::limpaJanelas();
    EXPECT_EQ(kit::janela(QStringLiteral("TFItem")), nullptr);
}

// Without a main window a child opens as a window of its own, once, and is freed when it closes.
TEST(Janelas, AbreFormMDISemJanelaPrincipal)
{
    kit::defineBarraBotoes(nullptr);
    QPointer<QWidget> form;
    int criados = 0;
    const auto cria = [&criados]() {
        ++criados;
        return new QWidget;
    };
    kit::AbreFormMDI(form, cria, 0);
    ASSERT_FALSE(form.isNull());
    EXPECT_TRUE(form->isVisible());
    // The pointer still holds the first form, so the factory is not called a second time.
    kit::AbreFormMDI(form, cria, 0);
    EXPECT_EQ(criados, 1);
    form->close();
    // close() only schedules the deletion; delivering the DeferredDelete events now lets the
    // QPointer observe the destruction.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull());
}

} // namespace
