#pragma once

#include "sarvel/core/U_Tipos.h"

#include <QString>

namespace sarvel {

// Whether a client may buy now, and the copy of an accepted client into the sale on screen (the
// data module's header FaturaC, already in insert or edit state, and its address row FaturaCC).
//
// An object holds one client read by its constructor from DESTINAT and END_COB (every field
// empty when the row is missing; no failure of its own). Checar is the whole check:
// - refusals, in order: unknown code ("Cliente não localizado !"); situation PESSIMO or
//   RECADASTRO while Bloqueia_Cliente_Situacao is "S"; titles overdue beyond the client's allowed
//   days (DiasAtraso), for a client of kind "C" that is not "DIVERSOS", when the sale's destination
//   (or, before the sale has one, the parameters' Codigo_Destinacao) is a sale ("VEND") and
//   Utiliza_Dias_Atraso is "S" or "P". A released re-run skips these three.
// - for a cash release, the first payment condition whose description holds "VIST" is looked up
//   before anything is copied (none: refused).
// - then the client's notes (a warning), the copy into the header and the address row (each city
//   checked by ChecaCidadeUF; leaving the city registration without a choice refuses the client
//   and puts the header's client columns and the address row back as they were), and the cash
//   condition into the header.
// - a refusal of the plain check offers the supervisor release, the cash release or cancel; a
//   supervisor release is written to the access log (kind "#", "LibClien").
// A refused client leaves the header and FATURACC exactly as they were. Messages are shown here;
// no write transaction is open while they are up.
class TChecaCliente
{
public:
    explicit TChecaCliente(const QString& SetCodigo);

    // True when the client was accepted and copied. GetCodigo receives the header's "Codigo" after
    // the call; Liberacao (when given) the release the accepted client got.
    static bool Checar(QString& GetCodigo, const QString& SetCodigo, TTipoLiberacao TipoLiberacao,
                       TTipoLiberacao* Liberacao = nullptr);

    // True when the client has no titles overdue beyond its allowed days, or a supervisor
    // released them (Utiliza_Dias_Atraso "P"; written to the access log as "LibAtras"). MSG gets
    // the summary of the titles (lines split by a single CR) when there are overdue ones.
    bool DiasAtraso(QString& MSG);

    QString FCodigo, FRazaoSocial, FSituacao, FTipo, FNomeFantasiaEmitDest, FTipoPessoa, FConsumidorFinal,
        FCidade, FUF, FCGC, FIE, FEndereco, FCEP, FBairro, FTelefone;
    QString FEndereco_de_Entrega, FBairro_de_Entrega, FCEP_de_Entrega, FCidade_de_Entrega, FUF_de_Entrega,
        FEndereco_de_Cobranca, FBairro_de_Cobranca, FCEP_de_Cobranca, FCidade_de_Cobranca, FUF_de_Cobranca;
};

} // namespace sarvel
