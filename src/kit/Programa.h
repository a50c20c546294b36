#pragma once

#include "kit/UMensagensTolm.h"

#include <QString>

namespace kit {

// What differs between the two programs in the kit's units, as data: each program fills one
// profile and registers it at start (IniciaPrograma, or definePerfil in its start-up), and the
// kit reads it instead of asking which program runs. The kit's own defaults are the counter
// program's look with no statements: a profile that names no table makes the register loaders
// of TComboBoxTolm add nothing.
struct PerfilPrograma
{
    // The program's name ("Sarvel", "Quintor").
    QString nome;

    // TMensagens: the width of a box whose text is short.
    int larguraMensagem = 380;
    // TMensagens.MSG_Conf_Supervisor: the buttons of the supervisor box (Cancelar closes with false).
    TMsgBotoes botoesSupervisor{TBotoesMensagem::BtCancelar, TBotoesMensagem::BtDesbloqueio};
    // TMensagens.MSG_ListaOpcoes: the answer for an empty list, and a fixed prompt that replaces the
    // caller's text (empty: the caller's text is shown).
    QString respostaListaVazia = QStringLiteral(" ");
    QString promptListaOpcoes;

    // TFUsuarios: centred on the active window (the main form), else on the desktop.
    bool usuariosNaJanelaAtiva = true;

    // TValida.ValidaParametos: the control takes the focus only when it can take it (else always).
    bool validaFocaSoQuandoPode = false;

    // TfrmModelo: the title label above the pages and the status bar's zero-width text panel (the
    // position then in panel 2; without them in panel 1).
    bool cadastroComTitulo = true;
    // TfrmPesquisaModelo: the search edit in the status bar ("Filtrar:", panels 0 to 3); without it
    // the grid's filter row and a picture and the position (panels 0 and 1).
    bool pesquisaComEdit = true;
    // TLocaliza: the searched column is written inside double quotes (the firm's column names hold
    // blanks); the statement texts of the heirs open and close the quote around it.
    bool pesquisaColunaEntreAspas = true;

    // TComboBoxTolm's register loaders: each statement answers the code in its first column and the
    // caption's text in the second, in the order the list shows them.
    QString sqlClientes;
    QString sqlEmpresas;
    QString sqlFamilias;
};

// Registers the running program's profile (a copy); the kit's units read it from then on.
void definePerfil(const PerfilPrograma& perfil);
// The registered profile; the kit's defaults until a program registers its own.
const PerfilPrograma& perfil();

} // namespace kit
