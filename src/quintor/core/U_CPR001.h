#pragma once

#include "platform/db/FieldType.h"

#include <QChar>
#include <QPointer>
#include <QString>

#include <exception>
#include <functional>
#include <memory>

class QDialog;
class QKeyEvent;
class QWidget;

namespace db {
class DataSet;
class MemTable;
}

namespace quintor {

// General routines of Quintor: the settings file, program folder and version, text layout,
// numbers, password digest, in-memory data set builders and the generator reader.

// --- settings file: Quintor.ini beside the program ----------------------------------------------
// Each call opens the file, reads or writes one key and lets it go; a missing file, section or key
// reads as the default.
QString LeIni(const QString& secao, const QString& chave, const QString& padrao = QString());
// Creates the file when missing. Answers false when it could not be written.
bool GravaIni(const QString& secao, const QString& chave, const QString& valor);
QString arquivoIni();

// --- program --------------------------------------------------------------------------------------
// The program folder with a trailing "/".
QString DiretorioSistema();
// "major.minor.release.build".
QString VersaoSistema();
// Deletes the query engine's leftovers "_QSQ<n>.DB" / ".MB" (n = 1 to 10000) in the program
// folder; files that cannot be deleted are left.
void ApagaTemporarios();

// --- text and numbers -----------------------------------------------------------------------------
// Lays a text out to `tamanho` characters: 'C' centred, 'N' zeros on the left, 'P' blanks on the
// left, 'S' blanks on the right, 'M' a money text ("12,34") as cents with at least `tamanho`
// digits. A text already as long as `tamanho` (or longer) comes back unchanged, never cut.
QString FormataTexto(const QString& texto, int tamanho, QChar modo);
// The value times 100, rounded, as a zero-padded integer of `tamanho` digits (a minus sign first).
QString FormataValorCentavos(int tamanho, double valor);
// The value truncated (toward zero) to n decimals, on its decimal digits: a tiny residue gives 0.
double TruncaDecimais(int n, double valor);
QString RemoveAcentos(const QString& texto);
QString TrocaVirgulaPonto(const QString& texto);
QString EscolheTexto(bool condicao, const QString& textoSim, const QString& textoNao);
// Month names "JANEIRO" ... "DEZEMBRO" for 1 to 12; empty otherwise.
QString NomeMes(int mes);
// Occurrences of a character in a text.
int ContaCaracter(const QString& texto, QChar caracter);

// --- users -----------------------------------------------------------------------------------------
// The stored password digest: the decimal text of the sum of position (from 1) times the UTF-16
// code of each character; "" gives "0".
QString CodificaSenha(const QString& senha);
// The computer's name (the station), at most 15 characters.
QString NomeComputador();
// True at once for a user of level "S" or "E"; otherwise runs the supervisor dialog (TFUsuarios)
// and answers whether a supervisor released the operation.
bool AutorizaSupervisor();

// --- forms and controls -----------------------------------------------------------------------------
// Creates the form (`cria`, owned here), shows it modally through the modal seam and frees it in
// every case. An exception raised meanwhile (also by `cria`) is shown with MSG_Erro, its text when
// not empty, and answers 0; otherwise the dialog's result.
int MostraFormModal(const std::function<QDialog*()>& cria);
// A search form over the data module's general query ibcGQuery (the search writes its text and
// opens it): when the form closes with OK, the first column of the query's current row as text;
// otherwise, or after an exception (shown as above), "". Without a data module (or with it
// disconnected) the form still runs and the answer is "".
QString PesquisaModal(const std::function<QDialog*()>& cria);
// The same over another data set (a search that browses a query of its own).
QString PesquisaModal(const std::function<QDialog*()>& cria, db::DataSet& consulta);
// Brings the child window held by `form` forward, or creates it (`cria`), shows it as a child of
// the main window and adds its task-bar button with picture `indiceImagem` (kit::AbreFormMDI).
void AbreFormMDI(QPointer<QWidget>& form, const std::function<QWidget*()>& cria, int indiceImagem);
// A form's key press: Enter moves the focus to the next control and Esc to the previous one,
// unless the active control is a drop-down editor with its list open. Answers true (the key is
// swallowed) for Enter and Esc, false for any other key.
bool NavegaEnterEsc(QWidget* form, const QKeyEvent& tecla);
// Every data-aware editor of the form read-only unless `habilita`; buttons enabled as
// `habilita`; data navigators the other way round.
void HabilitaEdicao(QWidget* form, bool habilita);
// "  Informe <field>" / "  Confirma <caption>" into the first panel of the form's status bar.
void MostraDicaCampo(QWidget* controle);
// True when `controle` or one of its parents inherits `classe` (a Qt class name, e.g.
// "QTableView"); `controle` then holds that one. Unchanged when false.
bool ProcuraPaiDaClasse(QWidget*& controle, const char* classe);
// The form's active (focused) control when it inherits `classe`, else its first parent that
// does; null when none (or nothing has the focus).
QWidget* ControleAtivoDaClasse(QWidget* form, const char* classe);
// True when the form's active control, or one of its parents up to the form, has the object name
// `nome` or is of the class named `nome` (case ignored). Tab widgets, their pages and plain frames
// among the parents do not count.
bool TemFoco(QWidget* form, const QString& nome);
// The folder browser (folders only; the new-folder button only when `permiteNovaPasta`), opened
// on `pastaInicial`, else on the folder chosen last time in this process. Answers the chosen
// folder, which is remembered, or "" when cancelled.
QString SelecionaPasta(const QString& titulo, const QString& pastaInicial = QString(), bool permiteNovaPasta = false);

// --- in-memory data sets ---------------------------------------------------------------------------
// Blanks, "/" and "-" become "_".
QString AjustaNomeCampo(const QString& nome);
// Add a field definition; a name the data set already holds raises DbError.
void CriaCampoString(db::MemTable& dataSet, const QString& nome, int tamanho);
void CriaCampoInteiro(db::MemTable& dataSet, const QString& nome);
void CriaCampoFloat(db::MemTable& dataSet, const QString& nome);
void CriaCampoData(db::MemTable& dataSet, const QString& nome);
void CriaCampoBoolean(db::MemTable& dataSet, const QString& nome);
// A new in-memory data set with one field per column of the query that is text, memo, integer,
// float, currency or date (others are left out), names through AjustaNomeCampo. criar opens it
// empty; criar and copiar also copy the query's rows, by position.
std::unique_ptr<db::MemTable> QueryParaClientDataSet(db::DataSet& query, bool criar, bool copiar);
void CriaDataSet(db::MemTable& dataSet);
void CopiaRegistros(db::MemTable& dataSet, db::DataSet& query);
void LiberaClientDataSet(std::unique_ptr<db::MemTable>& dataSet);

// --- generators --------------------------------------------------------------------------------------
// The generator's next value after adding `passo`; on failure the message "Generator <name> não
// existe" and 0.
qlonglong ProximoGenerator(const QString& generator, int passo = 1);

// --- documents and e-mail (kit/ValidaDocumentos) -------------------------------------------------
// `formatado` is emptied first; then the kit's check, messages and format of a CPF or CNPJ.
bool ValidaCpfCnpj(QString& formatado, const QString& texto);
// `texto` without any ".", "-" and "/".
QString LimpaCpfCnpj(const QString& texto);
// Check digits only, no message; surrounding blanks are ignored; an empty text is accepted.
bool ChecaCnpj(const QString& texto);
bool ChecaCpf(const QString& texto);
// Plausibility of an e-mail address (kit::ValidaEmail), no message.
bool ValidaEmail(const QString& email);

// The text of an exception for a message (the engine's own text for a DbError).
QString mensagemDe(const std::exception& e);

} // namespace quintor
