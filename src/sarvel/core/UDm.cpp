#include "sarvel/core/UDm.h"

#include "platform/db/Table.h"
#include "sarvel/core/U_CPM001.h"

using namespace Qt::StringLiterals;

namespace sarvel {

TDm* Dm = nullptr;

TDm::TDm()
{
    auto cria = [this](const QString& alias, const QString& arquivo) {
        m_tabelas.push_back(std::make_unique<db::Table>(DM_Cupom->conexao(alias), arquivo));
        return m_tabelas.back().get();
    };
    tbCidades = cria(u"N_CADASTRO"_s, u"CIDADES"_s);
    tbEstados = cria(u"N_VENDAS"_s, u"ESTADOS"_s);
    tbPaises = cria(u"N_CADASTRO"_s, u"PAISES"_s);
    tbDestinat = cria(u"N_CADASTRO"_s, u"DESTINAT"_s);
    Dm = this;
}

TDm::~TDm()
{
    if (Dm == this) {
        Dm = nullptr;
    }
}

} // namespace sarvel
