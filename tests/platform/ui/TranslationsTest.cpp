// The locale set up before the application: dates in Brazilian Portuguese, numbers untouched.
#include "platform/ui/Translations.h"

#include <QByteArray>

#include <gtest/gtest.h>

namespace {

TEST(Translations, PreparaLocaleSoMudaAsDatas)
{
    const QByteArray todos = qgetenv("LC_ALL");
    const QByteArray lang = qgetenv("LANG");
    const QByteArray tempo = qgetenv("LC_TIME");
    const struct
    {
        const char* lcAll;
        const char* lang;
        const char* langDepois;
    } casos[] = {
        {"", "en_US.UTF-8", "en_US.UTF-8"},
        // An LC_ALL would win over LC_TIME: it goes to LANG, which the other categories follow.
        {"C.UTF-8", "en_US.UTF-8", "C.UTF-8"},
    };
    for (const auto& k : casos) {
        qputenv("LC_ALL", k.lcAll);
        if (*k.lcAll == '\0') {
            qunsetenv("LC_ALL");
        }
        qputenv("LANG", k.lang);
        ui::preparaLocalePortugues();
        EXPECT_FALSE(qEnvironmentVariableIsSet("LC_ALL")) << k.lcAll;
        EXPECT_EQ(qgetenv("LANG"), QByteArray(k.langDepois)) << k.lcAll;
        EXPECT_EQ(qgetenv("LC_TIME"), QByteArray("pt_BR.UTF-8")) << k.lcAll;
    }
    for (const auto& [nome, valor] : {std::pair{"LC_ALL", todos}, std::pair{"LANG", lang}, std::pair{"LC_TIME", tempo}}) {
        if (valor.isEmpty()) {
            qunsetenv(nome);
        } else {
            qputenv(nome, valor);
        }
    }
}

} // namespace
