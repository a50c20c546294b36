/*
 * Checks that kit::IniciaPrograma installs the given profile, the pt_BR locale with Qt's
 * translated button texts, the kit's error display and a tone handler. The test saves the previous
 * error display, beep handler and default locale before the call, and at the end restores them
 * along with the default profile, so later tests start from the same setup.
 */
#include "PerfisDeTeste.h"

#include "kit/IniciaPrograma.h"
#include "platform/os/Beep.h"
#include "platform/ui/ErrorReporter.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/Tone.h"

#include <QDialogButtonBox>
#include <QLocale>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

TEST(IniciaPrograma, SetsUpTranslationsLocaleErrorsAndTones)
{
    // Installing an empty handler returns the one it replaces, which is kept for the restore at
    // the end.
    const auto erroAnterior = ui::defineMostraErro({});
    const os::BeepHandler beepAnterior = os::setBeepHandler({});
    const QLocale localeAnterior;

    EXPECT_TRUE(kit::IniciaPrograma(kittest::perfilComDiferencas()));
    EXPECT_EQ(kit::perfil().nome, QStringLiteral("Pedidos"));
    EXPECT_EQ(kit::perfil().larguraMensagem, 365);
    EXPECT_EQ(QLocale().name(), QStringLiteral("pt_BR"));
    // pt_BR groups thousands with "." and uses "," as the decimal separator.
    EXPECT_EQ(QLocale().toString(1234.5, 'f', 2), QStringLiteral("1.234,50"));
    QDialogButtonBox caixa(QDialogButtonBox::Cancel);
    // The standard button text comes from the installed translation; the mnemonic "&" is stripped
    // before the comparison.
    EXPECT_EQ(caixa.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')), QStringLiteral("Cancelar"));

    // A failure the forms layer caught is shown as the kit's error message.
    ui::ModalRunner::clearRecords();
    {
        ui::ModalScript script;
        script.expect(QStringLiteral("Mensagens"), QStringLiteral("Data inválida")).press(QStringLiteral("&Ok"));
        ui::ScriptScope escopo(script);
        ui::mostraErro(QStringLiteral("Data inválida"));
        EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join('\n').toStdString();
    }
    ASSERT_FALSE(ui::ModalRunner::records().isEmpty());
    // The box carries the error title, the same one MSG_Erro uses.
    EXPECT_EQ(ui::ModalRunner::records().front().title, QStringLiteral("Erro !"));

    // The tones reach the installed handler, which stays silent on the offscreen platform.
    EXPECT_FALSE(os::beepIsAudible());
    ui::Tone::play(500, 100);

    // Restores everything saved at the start, so the settings this test changed do not leak into
    // later tests.
    ui::defineMostraErro(erroAnterior);
    os::setBeepHandler(beepAnterior);
    QLocale::setDefault(localeAnterior);
    kit::definePerfil(kittest::perfilPadrao());
}

} // namespace
