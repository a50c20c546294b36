#pragma once

#include <QString>
#include <QVariant>

#include <functional>

class QDialog;

namespace sarvel {

// The search windows the sale's dialogs open with F1. The registrations set these creators
// when they are linked (TfrmPesquisaCliente, TfrmPesquisaRepresentantes); a search closed with OK
// leaves the chosen row current in the data module's GQuery. Unset, F1 does nothing.
extern std::function<QDialog*()> CriaPesquisaCliente;
extern std::function<QDialog*()> CriaPesquisaRepresentantes;

// Runs a search through PesquisaModal; true with the chosen code when one was chosen.
bool PesquisaCodigo(const std::function<QDialog*()>& cria, QString& codigo);

} // namespace sarvel
