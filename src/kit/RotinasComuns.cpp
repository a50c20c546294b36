/*
 * Shared helpers for text conversion, the computer name, supervisor authorisation, settings-file
 * values and showing exceptions. The settings helpers all rest on MaxValorIni: TextoParaIni cleans
 * one value, CampoDoIni applies that cleaning live to a line edit, and ConfereValoresIni and
 * ConfereArquivoIni refuse a bad file with MSG_Erro and a false answer. MostraFormModal and
 * MostraExcecao both go through TextoDaExcecao, so a failing form shows the same text as any other
 * exception.
 */
#include "kit/RotinasComuns.h"

#include "kit/U_CPP013.h"
#include "kit/UMensagensTolm.h"
#include "platform/os/IniFile.h"
#include "platform/os/SystemInfo.h"
#include "platform/ui/ModalRunner.h"

#include <QDialog>
#include <QFileInfo>
#include <QLineEdit>

#include <memory>

namespace kit {

QString RemoveAcentos(const QString& texto)
{
    // The two strings are parallel: the character at position i of com maps to the one at position
    // i of sem, so both must keep the same length and order.
    static const QString com = QStringLiteral("áéíóúàèìòùâêîôûäëïöüãõñçÁÉÍÓÚÀÈÌÒÙÂÊÎÔÛÄËÏÖÜÃÕÑÇ");
    static const QString sem = QStringLiteral("aeiouaeiouaeiouaeiouaoncAEIOUAEIOUAEIOUAEIOUAONC");
    QString resultado = texto;
    // Each character of the copy is looked up in com. For example, "Ação" becomes "Acao": 'ç' is
    // at index 23 of com and 'ã' at index 20, which give 'c' and 'a' in sem.
    for (QChar& c : resultado) {
        const qsizetype i = com.indexOf(c);
        if (i >= 0) {
            c = sem.at(i);
        }
    }
    return resultado;
}

QString TrocaVirgulaPonto(const QString& texto)
{
    QString resultado = texto;
    // replace() changes resultado in place and returns it. Every comma is replaced, so "1,5" gives
    // "1.5" and "1.234,5" gives "1.234.5".
    return resultado.replace(QLatin1Char(','), QLatin1Char('.'));
}

QString NomeComputador()
{
    // A name longer than 15 characters is cut to 15; a shorter name comes back whole.
    return os::computerName().left(15);
}

bool NivelSupervisor(const QString& nivel)
{
    // Only the first character counts, and the test is case-sensitive: "Supervisor" and "E" pass,
    // while "s" and an empty level do not.
    return nivel.startsWith(QLatin1Char('S')) || nivel.startsWith(QLatin1Char('E'));
}

bool AutorizaSupervisor(const QString& nivelUsuario)
{
    if (NivelSupervisor(nivelUsuario)) {
        return true;
    }
    // A non-supervisor needs the user dialog in supervisor mode, run modally; only an Ok result
    // authorises the operation.
    TFUsuarios dialogo;
    dialogo.setIsSupervisor(true);
    return ui::ModalRunner::exec(dialogo) == mr::Ok;
}

QString TextoParaIni(const QString& texto)
{
    // The text is cut first and then cleaned, and each control character (below 0x20, or 0x7F)
    // becomes exactly one blank, so the length never grows past MaxValorIni. For example, "a\tb"
    // becomes "a b".
    QString limpo = texto.left(MaxValorIni);
    for (QChar& c : limpo) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) {
            c = QLatin1Char(' ');
        }
    }
    return limpo;
}

void CampoDoIni(QLineEdit* campo)
{
    campo->setMaxLength(MaxValorIni);
    // This runs on every change, typed or pasted. setText fires textChanged again, but the second
    // pass finds the text already clean and stops. The cursor is put back because setText moves
    // it.
    QObject::connect(campo, &QLineEdit::textChanged, campo, [campo](const QString& texto) {
        const QString limpo = TextoParaIni(texto);
        if (limpo != texto) {
            const int cursor = campo->cursorPosition();
            campo->setText(limpo);
            campo->setCursorPosition(cursor);
        }
    });
}

bool ConfereValoresIni(const QString& caminho)
{
    // firstLongValue answers the first value over the limit, or nothing; when it answers nothing,
    // the file passes.
    const std::optional<os::IniFile::LongValue> longo = os::IniFile(caminho).firstLongValue(MaxValorIni);
    if (!longo) {
        return true;
    }
    // The message names the key, the section, the file name without its folder and the length, but
    // never the value itself.
    TMensagens::MSG_Erro(QStringLiteral("O valor da chave %1 da seção [%2] do arquivo %3 é longo demais: %4 caracteres "
                                        "(o máximo é %5).\r\nCorrija o arquivo e abra o programa de novo.")
                             .arg(longo->key, longo->section, QFileInfo(caminho).fileName())
                             .arg(longo->length)
                             .arg(MaxValorIni));
    return false;
}

bool ConfereArquivoIni(const QString& caminho, const QString& programa)
{
    // An empty reason lets the file pass; any other reason is shown under the path, and the answer
    // is false.
    const QString ilegivel = os::IniFile(caminho).unreadableReason();
    if (ilegivel.isEmpty()) {
        return true;
    }
    TMensagens::MSG_Erro(QStringLiteral("Não foi possível ler o arquivo de configuração\r\n\r\n") + caminho
                         + QStringLiteral("\r\n\r\n") + ilegivel
                         + QStringLiteral("\r\n\r\nCorrija-o ou restaure-o de uma cópia antes de abrir o %1.").arg(programa));
    return false;
}

QString TextoDaExcecao(const std::exception& e)
{
    // what() is read as UTF-8, so a message built from UTF-8 bytes keeps its accents.
    return QString::fromUtf8(e.what());
}

void MostraExcecao(const std::exception& e)
{
    const QString texto = TextoDaExcecao(e);
    // An exception whose what() is empty produces no message.
    if (!texto.isEmpty()) {
        TMensagens::MSG_Erro(texto);
    }
}

int MostraFormModal(const std::function<QDialog*()>& cria)
{
    // The unique_ptr frees the form on every exit: a normal return, an exception from exec, or an
    // exception from cria (in which case it still holds null).
    std::unique_ptr<QDialog> form;
    try {
        form.reset(cria());
        return ui::ModalRunner::exec(*form);
    } catch (const std::exception& e) {
        MostraExcecao(e);
        // When an exception was shown, the answer is 0 rather than a dialog result.
        return 0;
    }
}

} // namespace kit
