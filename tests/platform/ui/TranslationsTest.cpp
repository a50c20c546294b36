// The locale set up before the application: dates in Brazilian Portuguese, numbers untouched.
#include "platform/ui/Translations.h"

#include <QByteArray>

#include <clocale>
#include <langinfo.h>
#include <locale.h>
#include <string>

#include <gtest/gtest.h>

namespace {

// Whether this system has the Brazilian Portuguese locale at all.
bool temPtBr()
{
    locale_t l = newlocale(LC_TIME_MASK, "pt_BR.UTF-8", locale_t(nullptr));
    if (l == locale_t(nullptr)) {
        return false;
    }
    freelocale(l);
    return true;
}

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
        // Only a locale the system has: a missing one would make the C library refuse the whole
        // environment, and the texts of the system (file names) fall back to ASCII.
        EXPECT_EQ(qgetenv("LC_TIME"), temPtBr() ? QByteArray("pt_BR.UTF-8") : tempo) << k.lcAll;
    }
    for (const auto& [nome, valor] : {std::pair{"LC_ALL", todos}, std::pair{"LANG", lang}, std::pair{"LC_TIME", tempo}}) {
        if (valor.isEmpty()) {
            qunsetenv(nome);
        } else {
            qputenv(nome, valor);
        }
    }
}

// The C library still takes the environment's locale after the preparation: a file name with
// accents passes through the engine's conversion (the UTF-8 of C.UTF-8, not ASCII).
TEST(Translations, PreparaLocaleDeixaOUtf8DoSistema)
{
    const QByteArray todos = qgetenv("LC_ALL");
    const QByteArray lang = qgetenv("LANG");
    const QByteArray tempo = qgetenv("LC_TIME");
    const std::string antes = std::setlocale(LC_ALL, nullptr);
    qunsetenv("LC_ALL");
    qunsetenv("LC_TIME");
    qputenv("LANG", "C.UTF-8");
    ui::preparaLocalePortugues();
    EXPECT_NE(std::setlocale(LC_ALL, ""), nullptr) << "LC_TIME=" << qgetenv("LC_TIME").constData();
    EXPECT_STREQ(nl_langinfo(CODESET), "UTF-8");
    std::setlocale(LC_ALL, antes.c_str());
    for (const auto& [nome, valor] : {std::pair{"LC_ALL", todos}, std::pair{"LANG", lang}, std::pair{"LC_TIME", tempo}}) {
        if (valor.isEmpty()) {
            qunsetenv(nome);
        } else {
            qputenv(nome, valor);
        }
    }
}

} // namespace
