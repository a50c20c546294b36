#include "quintor/core/RegrasCliente.h"

#include "kit/ValidaDocumentos.h"
#include "kit/ValidaIE.h"

using namespace Qt::StringLiterals;

namespace quintor {

QString SoDigitos(const QString& texto)
{
    QString d;
    for (QChar c : texto) {
        if (c >= u'0' && c <= u'9') {
            d += c;
        }
    }
    return d;
}

bool IEValida(const QString& ie, const QString& uf)
{
    if (ie.trimmed().compare(u"ISENTO"_s, Qt::CaseInsensitive) == 0) {
        return true;
    }
    if (uf.trimmed().isEmpty()) {
        return false;
    }
    return kit::ValidaIE(ie.trimmed(), uf.trimmed());
}

namespace {

QString valor(const ValoresCliente& v, const QString& coluna)
{
    return v.value(coluna).toString().trimmed();
}

FalhaGravacaoCliente falha(int numero, bool erro, const QString& mensagem, PaginaCliente pagina, const QString& foco,
                           const QString& limpa = QString())
{
    FalhaGravacaoCliente f;
    f.numero = numero;
    f.erro = erro;
    f.mensagem = mensagem;
    f.pagina = pagina;
    f.foco = foco;
    f.limpa = limpa;
    return f;
}

// A CPF typed into a masked edit: valid when its digits are 11 and check.
bool cpfPreenchidoValido(const QString& texto)
{
    const QString d = SoDigitos(texto);
    return d.size() == 11 && kit::ChecaCpf(d);
}

} // namespace

std::optional<FalhaGravacaoCliente> ChecaGravacaoCliente(const ValoresCliente& v, const QString& codigoInstalacao,
                                                         bool informaDadosSocio)
{
    using P = PaginaCliente;
    const QString tipo = valor(v, u"TIPO_PESSOA"_s);
    const bool juridica = tipo == u"JURIDICA"_s;
    const bool fisica = tipo == u"FISICA"_s;

    if (valor(v, u"NOME_FANTASIA_EMITDEST"_s).isEmpty()) {
        return falha(1, false, u"Informe o Nome Fantasia !"_s, P::Dados, u"NOME_FANTASIA_EMITDEST"_s);
    }
    if (SoDigitos(valor(v, u"TELEFONE"_s)).size() < 10) {
        return falha(2, false, u"Informe o telefone com DDD !"_s, P::Dados, u"TELEFONE"_s);
    }
    const QString celular = SoDigitos(valor(v, u"CELULAR"_s));
    if (!celular.isEmpty() && celular.size() < 10) {
        return falha(3, false, u"Informe o Celular com DDD !"_s, P::Dados, u"CELULAR"_s);
    }
    if (tipo.isEmpty()) {
        return falha(4, false, u"Informe o Tipo de Pessoa !"_s, P::Dados, u"TIPO_PESSOA"_s);
    }
    if (juridica) {
        const QString ie = valor(v, u"IE"_s);
        if (ie.isEmpty()) {
            return falha(5, false, u"Informe a Inscrição Estadual!"_s, P::Dados, u"IE"_s);
        }
        if (valor(v, u"UF"_s).isEmpty()) {
            FalhaGravacaoCliente f = falha(8, false, u"Informe a Cidade !"_s, P::Dados, u"CIDADE"_s);
            f.escolheCidade = true;
            return f;
        }
        if (!IEValida(ie, valor(v, u"UF"_s))) {
            return falha(6, true, u"Inscrião Estadual Inválida !"_s, P::Dados, u"TIPO_PESSOA"_s, u"IE"_s);
        }
    }
    if (valor(v, u"RAZAO_SOCIAL"_s).isEmpty()) {
        return falha(7, false, u"Informe a Razão Social !"_s, P::Dados, u"RAZAO_SOCIAL"_s);
    }
    if (valor(v, u"CIDADE"_s).isEmpty()) {
        FalhaGravacaoCliente f = falha(8, false, u"Informe a Cidade !"_s, P::Dados, u"CIDADE"_s);
        f.escolheCidade = true;
        return f;
    }
    const QString cgc = valor(v, u"CGC"_s);
    if (SoDigitos(cgc).isEmpty()) {
        return falha(9, false, u"Informe o CPF/CNPJ !"_s, P::Dados, u"CGC"_s);
    }
    if (fisica && !(SoDigitos(cgc).size() == 11 && kit::ChecaCpf(SoDigitos(cgc)))) {
        return falha(10, true, u"CPF Inválido !"_s, P::Dados, u"CGC"_s, u"CGC"_s);
    }
    if (juridica && !(SoDigitos(cgc).size() == 14 && kit::ChecaCnpj(SoDigitos(cgc)))) {
        return falha(11, true, u"CNPJ Inválido !"_s, P::Dados, u"CGC"_s, u"CGC"_s);
    }
    if (valor(v, u"CONTATO"_s).isEmpty()) {
        return falha(12, false, u"Informe o Contato !"_s, P::Dados, u"CONTATO"_s);
    }
    if (valor(v, u"ENDERECO"_s).isEmpty()) {
        return falha(13, false, u"Informe o Endereço !"_s, P::Dados, u"ENDERECO"_s);
    }
    if (valor(v, u"BAIRRO"_s).isEmpty()) {
        return falha(14, false, u"Informe o Bairro !"_s, P::Dados, u"BAIRRO"_s);
    }
    const QString cep = valor(v, u"CEP"_s);
    if (SoDigitos(cep).isEmpty()) {
        return falha(15, false, u"Informe o CEP !"_s, P::Dados, u"CEP"_s);
    }
    if (!kit::ValidaCep(cep)) {
        return falha(16, true, u"CEP Inválido !"_s, P::Dados, u"CEP"_s, u"CEP"_s);
    }
    if (valor(v, u"REGIME_TRIBUTARIO"_s).isEmpty()) {
        return falha(17, false, u"Informe o Regime Tributário !"_s, P::Dados, u"REGIME_TRIBUTARIO"_s);
    }
    if (codigoInstalacao != u"7323"_s
        && (valor(v, u"REFERENCIA_COMERCIAL1"_s).isEmpty() || valor(v, u"REFERENCIA_COMERCIAL2"_s).isEmpty()
            || valor(v, u"REFERENCIA_COMERCIAL3"_s).isEmpty())) {
        return falha(18, false, u"Informe três referências comerciais"_s, P::Complementos3, u"REFERENCIA_COMERCIAL1"_s);
    }
    if (juridica && informaDadosSocio) {
        if (valor(v, u"PAI_SOCIO"_s).isEmpty()) {
            return falha(19, false, u"Informe sócios !"_s, P::Complementos3, u"PAI_SOCIO"_s);
        }
        if (!cpfPreenchidoValido(valor(v, u"CGC_CPF_PAI_SOCIO"_s))) {
            return falha(20, true, u"CPF do sócio Inválido !"_s, P::Complementos3, u"CGC_CPF_PAI_SOCIO"_s,
                         u"CGC_CPF_PAI_SOCIO"_s);
        }
    }
    if (juridica && !valor(v, u"MAE_SOCIO"_s).isEmpty() && !cpfPreenchidoValido(valor(v, u"CGC_CPF_MAE_SOCIO"_s))) {
        return falha(21, true, u"CPF do sócio Inválido !"_s, P::Complementos3, u"CGC_CPF_MAE_SOCIO"_s,
                     u"CGC_CPF_MAE_SOCIO"_s);
    }
    if (!kit::ValidaEmail(v.value(u"ENDERECO_ELETRONICO"_s).toString())) {
        return falha(22, false, u"Email inválido"_s, P::Dados, u"ENDERECO_ELETRONICO"_s);
    }
    return std::nullopt;
}

} // namespace quintor
