#pragma once

#include "platform/os/IniFile.h"

#include <QString>

#include <exception>
#include <functional>

class QDialog;
class QLineEdit;

namespace kit {

// What both programs' general-routines units do alike, kept once here. Each program's unit keeps
// the original names as one-line forwarders where its callers expect them.

// Each character of "áéíóúàèìòùâêîôûäëïöüãõñçÁÉÍÓÚÀÈÌÒÙÂÊÎÔÛÄËÏÖÜÃÕÑÇ" replaced by the one at the
// same place of "aeiouaeiouaeiouaeiouaoncAEIOUAEIOUAEIOUAEIOUAONC"; every other character kept.
QString RemoveAcentos(const QString& texto);
// Every "," becomes ".".
QString TrocaVirgulaPonto(const QString& texto);
// The computer's name (the station), at most 15 characters.
QString NomeComputador();

// The supervisor levels: a level whose first character is "S" or "E".
bool NivelSupervisor(const QString& nivel);
// True at once for a user of a supervisor level; otherwise runs the user dialog TFUsuarios in
// supervisor mode and answers whether a supervisor released the operation (the dialog ended OK).
bool AutorizaSupervisor(const QString& nivelUsuario);

// The text of an exception for a message: what() read as UTF-8 (db::DbError's what() is already
// the engine's message).
QString TextoDaExcecao(const std::exception& e);
// Shows the exception's text through TMensagens.MSG_Erro, when it is not empty.
void MostraExcecao(const std::exception& e);

// The longest value a settings file may hold for any key (the settings writer refuses longer ones).
inline constexpr int MaxValorIni = int(os::IniFile::MaxValueChars);
// A text as a settings file can keep it: every control character (a pasted line break, a tab, a
// manual line break U+000B) becomes a blank and the text is cut to MaxValorIni characters.
QString TextoParaIni(const QString& texto);
// A free-text field whose value is saved in a settings file takes only what the file can keep
// (TextoParaIni, as it is typed or pasted), so that the next start reads what it saved.
void CampoDoIni(QLineEdit* campo);
// The settings file at `caminho` checked at start, before anything reads it: a value longer
// than MaxValorIni is refused with MSG_Erro naming the file, the section and the key and the
// value's length (never the value itself), and the answer is false. A missing or unreadable file
// passes (each reader keeps its default).
bool ConfereValoresIni(const QString& caminho);
// The settings file at `caminho` checked at start: one that is not a settings file (random
// bytes, cut short; IniFile::unreadableReason) would give every key its default and the start
// would then report something else. Refused with MSG_Erro naming the file and the line, asking
// to fix it before opening `programa`; the answer is false. A missing file passes.
bool ConfereArquivoIni(const QString& caminho, const QString& programa);

// Creates a form (`cria`, owned here), shows it modally through the modal seam and frees it in
// every case; answers its result. An exception raised meanwhile (also by `cria`) is shown through
// MostraExcecao and answered as 0.
int MostraFormModal(const std::function<QDialog*()>& cria);
template <class TForm> int MostraFormModal()
{
    return MostraFormModal([] { return static_cast<QDialog*>(new TForm); });
}

} // namespace kit
