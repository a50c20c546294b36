#include "quintor/orders/EdicaoPedido.h"

#include "kit/UMensagensTolm.h"
#include "platform/db/DbError.h"
#include "platform/db/FbConnection.h"
#include "platform/db/TransactionGuard.h"
#include "quintor/core/TDados.h"

#include <QDataStream>
#include <QIODevice>

#include <map>
#include <utility>

namespace quintor {

namespace {

QString s(const char* texto) { return QString::fromUtf8(texto); }
QString L(const char* texto) { return QString::fromLatin1(texto); }

const char* const kTabela = "VEN_PEDIDO_EDICAO";
const char* const kGerador = "GEN_VEN_PEDIDO_EDICAO_ID";

// The marks this program holds, by order number.
std::map<QString, EdicaoPedido*>& registro()
{
    static std::map<QString, EdicaoPedido*> marcas;
    return marcas;
}

QString tipoEmTexto(EdicaoPedido::Tipo tipo)
{
    return tipo == EdicaoPedido::Tipo::Nova ? L("N") : L("A");
}

void apagaMarca(db::Connection& conexao, const QVariant& id)
{
    conexao.execute(L("DELETE FROM VEN_PEDIDO_EDICAO WHERE (VEN_PEDIDO_EDICAO.ID = :pId)"), {{L("pId"), id}});
}

} // namespace

bool PedidoEmEdicao(const QString& numero)
{
    auto r = TDados::conexao().select(L("SELECT COUNT(*) FROM VEN_PEDIDO_EDICAO WHERE (VEN_PEDIDO_EDICAO.NUMERO_DO_PEDIDO = :pNumero)"),
                                      {{L("pNumero"), numero}});
    return r->next() && r->value(0).toInt() > 0;
}

// --- the mark of this program ---------------------------------------------------------------------

EdicaoPedido::EdicaoPedido(QString numero, Tipo tipo, DetalhesPedido copia)
    : m_numero(std::move(numero))
    , m_tipo(tipo)
    , m_copia(std::move(copia))
{
}

std::unique_ptr<EdicaoPedido> EdicaoPedido::inicia(const QString& numero, Tipo tipo)
{
    if (registro().count(numero) > 0 || PedidoEmEdicao(numero)) {
        throw db::DbError(db::ErrorKind::Other,
                          s("O pedido %1 tem uma digitação ou alteração que não foi finalizada nem desfeita !").arg(numero));
    }
    DetalhesPedido copia;
    if (tipo == Tipo::Alteracao) {
        copia = GuardaDetalhes(numero);
    }
    copia.numero = numero;
    std::unique_ptr<EdicaoPedido> marca(new EdicaoPedido(numero, tipo, std::move(copia)));
    marca->insere();
    try {
        marca->bloqueia();
    } catch (...) {
        apagaMarca(TDados::conexao(), marca->m_id);
        marca->m_ativo = false;
        throw;
    }
    registro()[numero] = marca.get();
    TDados::conexao().addTransactionListener(marca.get());
    return marca;
}

EdicaoPedido::~EdicaoPedido()
{
    auto it = registro().find(m_numero);
    if (it != registro().end() && it->second == this) {
        registro().erase(it);
        TDados::conexao().removeTransactionListener(this);
    }
    try {
        solta();
    } catch (...) {
        // The connection ends the lock transaction when it goes.
    }
}

void EdicaoPedido::insere()
{
    db::FbConnection& conexao = TDados::conexao();
    m_id = conexao.nextGeneratorValue(L(kGerador), 1);
    conexao.execute(L("INSERT INTO VEN_PEDIDO_EDICAO (ID, NUMERO_DO_PEDIDO, TIPO, GRAVADO, COPIA) "
                      "VALUES (:pId, :pNumero, :pTipo, 'N', :pCopia)"),
                    {{L("pId"), m_id}, {L("pNumero"), m_numero}, {L("pTipo"), tipoEmTexto(m_tipo)}, {L("pCopia"), CopiaEmBytes(m_copia)}});
}

void EdicaoPedido::bloqueia()
{
    if (!m_bloqueado) {
        TDados::conexao().lockRow(L(kTabela), m_id);
        m_bloqueado = true;
    }
}

void EdicaoPedido::solta()
{
    if (m_bloqueado) {
        m_bloqueado = false;
        TDados::conexao().unlockRow(L(kTabela), m_id);
    }
}

void SoltaMarcaDoPedido(const QString& numero)
{
    auto it = registro().find(numero);
    if (it != registro().end()) {
        it->second->solta();
    }
}

bool MarcaPedidoGravado(const QString& numero)
{
    auto it = registro().find(numero);
    if (it == registro().end()) {
        return false;
    }
    EdicaoPedido& marca = *it->second;
    db::FbConnection& conexao = TDados::conexao();
    // The lock goes (nothing was written under it) and the update takes the row in the caller's
    // transaction: it is stored, or undone, with the order.
    marca.solta();
    conexao.execute(L("UPDATE VEN_PEDIDO_EDICAO SET GRAVADO = 'S' WHERE (VEN_PEDIDO_EDICAO.ID = :pId)"), {{L("pId"), marca.m_id}});
    marca.m_gravado = true;
    return true;
}

void EdicaoPedido::transactionRolledBack()
{
    // Whatever the transaction did to the mark is undone: the mark is back as it was, and held
    // again. (m_gravado stays: it only says the mark may have been stored finished.)
    if (!m_ativo) {
        return;
    }
    try {
        bloqueia();
    } catch (const std::exception&) {
        // Gone or taken: the next start-up (or station) treats it as left behind.
    }
}

void EdicaoPedido::reabre()
{
    if (!m_ativo || !m_gravado) {
        return;
    }
    db::FbConnection& conexao = TDados::conexao();
    solta();
    {
        db::TransactionGuard guarda(conexao);
        // The mark may have been taken away as finished meanwhile (its order was stored whole):
        // then it is made again, with the same copy.
        apagaMarca(conexao, m_id);
        insere();
        guarda.commit();
    }
    m_gravado = false;
    bloqueia();
}

void EdicaoPedido::encerra()
{
    if (!m_ativo) {
        return;
    }
    db::FbConnection& conexao = TDados::conexao();
    solta();
    apagaMarca(conexao, m_id);
    m_ativo = false;
}

void EdicaoPedido::desfaz()
{
    if (!m_ativo) {
        return;
    }
    db::FbConnection& conexao = TDados::conexao();
    solta();
    db::TransactionGuard guarda(conexao);
    if (m_tipo == Tipo::Alteracao) {
        RestauraDetalhes(m_copia);
    } else {
        ApagaPedido(m_numero);
    }
    apagaMarca(conexao, m_id);
    guarda.commit();
    m_ativo = false;
}

// --- marks left behind ----------------------------------------------------------------------------

namespace {

struct MarcaDeixada
{
    QVariant id;
    QString numero;
    QString tipo;
    QString gravado;
};

// Treats one mark in one transaction; false when a running program holds it.
bool recuperaMarca(db::FbConnection& conexao, const MarcaDeixada& m)
{
    db::TransactionGuard guarda(conexao);
    QByteArray bytes;
    try {
        // Both locks NO WAIT, in this transaction: a program that holds either is alive.
        auto marca = conexao.select(L("SELECT VEN_PEDIDO_EDICAO.COPIA FROM VEN_PEDIDO_EDICAO WHERE (VEN_PEDIDO_EDICAO.ID = :pId) WITH LOCK"),
                                    {{L("pId"), m.id}});
        if (!marca->next()) {
            guarda.commit();
            return true;
        }
        bytes = marca->value(0).toByteArray();
        auto cab = conexao.select(L("SELECT VEN_PEDIDOC.ID FROM VEN_PEDIDOC WHERE (VEN_PEDIDOC.NUMERO_DO_PEDIDO = :pNumero) WITH LOCK"),
                                  {{L("pNumero"), m.numero}});
        while (cab->next()) {
        }
    } catch (const db::DbError& e) {
        if (e.kind() == db::ErrorKind::RecordLocked) {
            // Nothing was written: ended without a rollback, which the open tables would hear.
            guarda.commit();
            return false;
        }
        throw;
    }
    if (m.gravado != QLatin1String("S")) {
        if (m.tipo == QLatin1String("A")) {
            const std::optional<DetalhesPedido> copia = CopiaDeBytes(bytes);
            if (!copia || copia->numero != m.numero) {
                throw db::DbError(db::ErrorKind::Other, s("a cópia do pedido antes da alteração está ilegível"));
            }
            RestauraDetalhes(*copia);
        } else {
            ApagaPedido(m.numero);
        }
    }
    apagaMarca(conexao, m.id);
    guarda.commit();
    return true;
}

} // namespace

QStringList RecuperaPedidosInterrompidos()
{
    db::FbConnection& conexao = TDados::conexao();
    std::vector<MarcaDeixada> marcas;
    {
        auto r = conexao.select(L("SELECT VEN_PEDIDO_EDICAO.ID, VEN_PEDIDO_EDICAO.NUMERO_DO_PEDIDO, VEN_PEDIDO_EDICAO.TIPO, "
                                  "VEN_PEDIDO_EDICAO.GRAVADO FROM VEN_PEDIDO_EDICAO ORDER BY VEN_PEDIDO_EDICAO.ID"));
        while (r->next()) {
            marcas.push_back({r->value(0), r->value(1).toString(), r->value(2).toString(), r->value(3).toString()});
        }
    }
    QStringList falhas;
    for (const MarcaDeixada& m : marcas) {
        if (registro().count(m.numero) > 0) {
            continue;
        }
        try {
            recuperaMarca(conexao, m);
        } catch (const std::exception& e) {
            falhas << s("Pedido %1: %2").arg(m.numero, QString::fromUtf8(e.what()));
        }
    }
    return falhas;
}

void RecuperaPedidosInterrompidosEAvisa(QStringList* avisadas)
{
    QStringList falhas;
    try {
        falhas = RecuperaPedidosInterrompidos();
    } catch (const std::exception& e) {
        falhas << QString::fromUtf8(e.what());
    }
    if (avisadas != nullptr) {
        if (falhas == *avisadas) {
            return;
        }
        *avisadas = falhas;
    }
    if (!falhas.isEmpty()) {
        kit::TMensagens::MSG_Erro(s("Pedidos cuja digitação ou alteração foi interrompida e não pôde ser desfeita:\r\n")
                                  + falhas.join(L("\r\n")));
    }
}

} // namespace quintor
