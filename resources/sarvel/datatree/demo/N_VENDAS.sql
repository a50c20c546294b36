-- Demo firm, alias N_VENDAS: rows inserted after schema/N_VENDAS.sql.
-- Dates are 'yyyy-MM-dd', a few computed from the day the tree is laid out.

-- PEDIDOC
INSERT INTO "PEDIDOC" ("Numero do Pedido", "Codigo da Empresa", "Nome Fantasia Empresa", "Data de Emissao", "Data de Entrega", "Tipo", "Codigo", "Nome Fantasia EmitDest", "Razao Social", "Cidade", "UF", "CGC", "Codigo do Representante", "Nome Fantasia Represent", "Comissao do Representante", "Condicao de Pagamento", "Descricao CondPagto", "Tipo de Pagamento", "Forma de Pagamento", "Codigo da Destinacao", "Descricao da Destinacao", "CFO", "Codigo da Transportadora", "Valor Mercadoria", "Valor Nota Fiscal", "Situacao do Pedido", "Codigo da Tabela", "Sistema Gerador") VALUES ('000104', '0001', 'FERRAGENS BOA VISTA', date('now', 'localtime', '-5 days'), date('now', 'localtime', '+10 days'), 'C', '0030', 'MARCENARIA PARAÍSO', 'MARCENARIA PARAÍSO MOVEIS LTDA', 'NOVA ODESSA', 'SP', '19.352.404/0001-72', '0002', 'MARIA APARECIDA', 2, '02', '30 DIAS', 'P', 'DP', '001', 'VENDA', '5102', '0004', 205, 205, 'ABERTO', '00001', 'BA');
INSERT INTO "PEDIDOC" ("Numero do Pedido", "Codigo da Empresa", "Nome Fantasia Empresa", "Data de Emissao", "Data de Entrega", "Tipo", "Codigo", "Nome Fantasia EmitDest", "Razao Social", "Cidade", "UF", "CGC", "Codigo do Representante", "Nome Fantasia Represent", "Comissao do Representante", "Condicao de Pagamento", "Descricao CondPagto", "Tipo de Pagamento", "Forma de Pagamento", "Codigo da Destinacao", "Descricao da Destinacao", "CFO", "Codigo da Transportadora", "Valor Mercadoria", "Valor Nota Fiscal", "Situacao do Pedido", "Codigo da Tabela", "Sistema Gerador") VALUES ('000101', '0001', 'FERRAGENS BOA VISTA', '2026-12-01', '2026-12-20', 'C', '0005', 'FABIANA MOREIRA', 'FABIANA MOREIRA BARBOSA', 'SUMARÉ', 'SP', '078.317.146-34', '0002', 'MARIA APARECIDA', 2, '03', '30/60 DIAS', 'P', 'NP', '001', 'VENDA', '5102', '0004', 1042.4, 1042.4, 'ABERTO', '00001', 'QU');

-- ESTADOS
INSERT INTO "ESTADOS" ("UF", "Descricao", "Codigo_UF", "Aliquota de ICMS") VALUES ('AC', 'ACRE', '12', 19);
INSERT INTO "ESTADOS" ("UF", "Descricao", "Codigo_UF", "Aliquota de ICMS") VALUES ('AL', 'ALAGOAS', '27', 19);
INSERT INTO "ESTADOS" ("UF", "Descricao", "Codigo_UF", "Aliquota de ICMS") VALUES ('AP', 'AMAPÁ', '16', 18);
INSERT INTO "ESTADOS" ("UF", "Descricao", "Codigo_UF", "Aliquota de ICMS") VALUES ('AM', 'AMAZONAS', '13', 20);
INSERT INTO "ESTADOS" ("UF", "Descricao", "Codigo_UF", "Aliquota de ICMS") VALUES ('BA', 'BAHIA', '29', 20.5);
INSERT INTO "ESTADOS" ("UF", "Descricao", "Codigo_UF", "Aliquota de ICMS") VALUES ('CE', 'CEARÁ', '23', 20);
INSERT INTO "ESTADOS" ("UF", "Descricao", "Codigo_UF", "Aliquota de ICMS") VALUES ('DF', 'DISTRITO FEDERAL', '53', 20);
INSERT INTO "ESTADOS" ("UF", "Descricao", "Codigo_UF", "Aliquota de ICMS") VALUES ('ES', 'ESPÍRITO SANTO', '32', 17);
INSERT INTO "ESTADOS" ("UF", "Descricao", "Codigo_UF", "Aliquota de ICMS") VALUES ('GO', 'GOIÁS', '52', 19);
INSERT INTO "ESTADOS" ("UF", "Descricao", "Codigo_UF", "Aliquota de ICMS") VALUES ('MA', 'MARANHÃO', '21', 22);
INSERT INTO "ESTADOS" ("UF", "Descricao", "Codigo_UF", "Aliquota de ICMS") VALUES ('MT', 'MATO GROSSO', '51', 17);
INSERT INTO "ESTADOS" ("UF", "Descricao", "Codigo_UF", "Aliquota de ICMS") VALUES ('MS', 'MATO GROSSO DO SUL', '50', 17);
INSERT INTO "ESTADOS" ("UF", "Descricao", "Codigo_UF", "Aliquota de ICMS") VALUES ('MG', 'MINAS GERAIS', '31', 18);
INSERT INTO "ESTADOS" ("UF", "Descricao", "Codigo_UF", "Aliquota de ICMS") VALUES ('PA', 'PARÁ', '15', 19);
INSERT INTO "ESTADOS" ("UF", "Descricao", "Codigo_UF", "Aliquota de ICMS") VALUES ('PB', 'PARAÍBA', '25', 20);
INSERT INTO "ESTADOS" ("UF", "Descricao", "Codigo_UF", "Aliquota de ICMS") VALUES ('PR', 'PARANÁ', '41', 19.5);
INSERT INTO "ESTADOS" ("UF", "Descricao", "Codigo_UF", "Aliquota de ICMS") VALUES ('PE', 'PERNAMBUCO', '26', 20.5);
INSERT INTO "ESTADOS" ("UF", "Descricao", "Codigo_UF", "Aliquota de ICMS") VALUES ('PI', 'PIAUÍ', '22', 21);
INSERT INTO "ESTADOS" ("UF", "Descricao", "Codigo_UF", "Aliquota de ICMS") VALUES ('RJ', 'RIO DE JANEIRO', '33', 22);
INSERT INTO "ESTADOS" ("UF", "Descricao", "Codigo_UF", "Aliquota de ICMS") VALUES ('RN', 'RIO GRANDE DO NORTE', '24', 18);
INSERT INTO "ESTADOS" ("UF", "Descricao", "Codigo_UF", "Aliquota de ICMS") VALUES ('RS', 'RIO GRANDE DO SUL', '43', 17);
INSERT INTO "ESTADOS" ("UF", "Descricao", "Codigo_UF", "Aliquota de ICMS") VALUES ('RO', 'RONDÔNIA', '11', 19.5);
INSERT INTO "ESTADOS" ("UF", "Descricao", "Codigo_UF", "Aliquota de ICMS") VALUES ('RR', 'RORAIMA', '14', 20);
INSERT INTO "ESTADOS" ("UF", "Descricao", "Codigo_UF", "Aliquota de ICMS") VALUES ('SC', 'SANTA CATARINA', '42', 17);
INSERT INTO "ESTADOS" ("UF", "Descricao", "Codigo_UF", "Aliquota de ICMS") VALUES ('SP', 'SÃO PAULO', '35', 18);
INSERT INTO "ESTADOS" ("UF", "Descricao", "Codigo_UF", "Aliquota de ICMS") VALUES ('SE', 'SERGIPE', '28', 19);
INSERT INTO "ESTADOS" ("UF", "Descricao", "Codigo_UF", "Aliquota de ICMS") VALUES ('TO', 'TOCANTINS', '17', 20);

-- VEICULOS
INSERT INTO "VEICULOS" ("Codigo do Veiculo", "Placa do Veiculo", "UF Veiculo", "RNTC Veiculo") VALUES ('001', 'FRT2C41', 'SP', '');
INSERT INTO "VEICULOS" ("Codigo do Veiculo", "Placa do Veiculo", "UF Veiculo", "RNTC Veiculo") VALUES ('002', 'GKA7B19', 'SP', '');

-- TRANSPOR
INSERT INTO "TRANSPOR" ("Codigo da Transportadora", "Nome Fantasia Transport", "Razao Social Transport", "Endereco Transport", "Bairro Transport", "CEP Transport", "Cidade Transport", "UF Transport", "CGC Transport", "IE Transport", "Codigo do Veiculo", "Placa do Veiculo", "UF Veiculo", "Frete por Conta") VALUES ('0001', 'ENTREGA PROPRIA', 'FERRAGENS BOA VISTA COMERCIO LTDA', 'AV. JOHN BOYD DUNLOP, 1500', 'JARDIM IPAUSSURAMA', '13.060-805', 'CAMPINAS', 'SP', '75.636.777/0001-46', '', '001', 'FRT2C41', 'SP', '0');
INSERT INTO "TRANSPOR" ("Codigo da Transportadora", "Nome Fantasia Transport", "Razao Social Transport", "Endereco Transport", "Bairro Transport", "CEP Transport", "Cidade Transport", "UF Transport", "CGC Transport", "IE Transport", "Codigo do Veiculo", "Placa do Veiculo", "UF Veiculo", "Frete por Conta") VALUES ('0002', 'RODOCAMP', 'RODOCAMP TRANSPORTES RODOVIARIOS LTDA', 'RUA DR. SALES DE OLIVEIRA, 820', 'VILA INDUSTRIAL', '13.035-270', 'CAMPINAS', 'SP', '97.163.013/0001-13', '', '', '', '', '1');
INSERT INTO "TRANSPOR" ("Codigo da Transportadora", "Nome Fantasia Transport", "Razao Social Transport", "Endereco Transport", "Bairro Transport", "CEP Transport", "Cidade Transport", "UF Transport", "CGC Transport", "IE Transport", "Codigo do Veiculo", "Placa do Veiculo", "UF Veiculo", "Frete por Conta") VALUES ('0003', 'ANHANGUERA CARGAS', 'TRANSPORTES ANHANGUERA CARGAS LTDA', 'ROD. ANHANGUERA KM 104', 'PARQUE INDUSTRIAL', '13.180-480', 'SUMARÉ', 'SP', '34.249.182/0001-50', '', '', '', '', '1');
INSERT INTO "TRANSPOR" ("Codigo da Transportadora", "Nome Fantasia Transport", "Razao Social Transport", "Endereco Transport", "Bairro Transport", "CEP Transport", "Cidade Transport", "UF Transport", "CGC Transport", "IE Transport", "Codigo do Veiculo", "Placa do Veiculo", "UF Veiculo", "Frete por Conta") VALUES ('0004', 'CLIENTE RETIRA', 'O PROPRIO CLIENTE', '', '', '', '', '', '', '', '', '', '', '1');

-- CONDPGTO
INSERT INTO "CONDPGTO" ("Condicao de Pagamento", "Descricao CondPagto", "Numero de Parcelas", "Tipo de Pagamento", "Composicao de Dias", "Utiliza_Quintor", "Taxa Financeira") VALUES ('01', 'A VISTA', 1, 'V', '0', 'S', 0);
INSERT INTO "CONDPGTO" ("Condicao de Pagamento", "Descricao CondPagto", "Numero de Parcelas", "Tipo de Pagamento", "Composicao de Dias", "Utiliza_Quintor", "Taxa Financeira") VALUES ('02', '30 DIAS', 1, 'P', '30', 'S', 1.5);
INSERT INTO "CONDPGTO" ("Condicao de Pagamento", "Descricao CondPagto", "Numero de Parcelas", "Tipo de Pagamento", "Composicao de Dias", "Utiliza_Quintor", "Taxa Financeira") VALUES ('03', '30/60 DIAS', 2, 'P', '30/60', 'S', 2.5);
INSERT INTO "CONDPGTO" ("Condicao de Pagamento", "Descricao CondPagto", "Numero de Parcelas", "Tipo de Pagamento", "Composicao de Dias", "Utiliza_Quintor", "Taxa Financeira") VALUES ('04', '30/60/90 DIAS', 3, 'P', '30/60/90', 'S', 4);
INSERT INTO "CONDPGTO" ("Condicao de Pagamento", "Descricao CondPagto", "Numero de Parcelas", "Tipo de Pagamento", "Composicao de Dias", "Utiliza_Quintor", "Taxa Financeira") VALUES ('05', 'ENTRADA + 30 DIAS', 2, 'P', '0/30', 'S', 1.5);
INSERT INTO "CONDPGTO" ("Condicao de Pagamento", "Descricao CondPagto", "Numero de Parcelas", "Tipo de Pagamento", "Composicao de Dias", "Utiliza_Quintor", "Taxa Financeira") VALUES ('06', 'CARTAO 3X', 3, 'P', '30/60/90', 'S', 3);
INSERT INTO "CONDPGTO" ("Condicao de Pagamento", "Descricao CondPagto", "Numero de Parcelas", "Tipo de Pagamento", "Composicao de Dias", "Utiliza_Quintor", "Taxa Financeira") VALUES ('07', '28 DIAS', 1, 'P', '28', 'S', 1.5);
INSERT INTO "CONDPGTO" ("Condicao de Pagamento", "Descricao CondPagto", "Numero de Parcelas", "Tipo de Pagamento", "Composicao de Dias", "Utiliza_Quintor", "Taxa Financeira") VALUES ('08', 'OUTROS', 1, 'O', '0', 'S', 0);

-- DESTIN
INSERT INTO "DESTIN" ("Codigo da Destinacao", "Descricao da Destinacao", "CFO", "Atualiza Estoque", "Tipo Movimento Estoque", "IndPres", "Utiliza_Balcao", "Gera Duplicata", "Calcula_nota", "Sem Reducao BCICMS", "Aliquota credICMS NOSN") VALUES ('001', 'VENDA', '5102', 'S', 'S', '1', 'S', 'S', 'A', 'N', 0);
INSERT INTO "DESTIN" ("Codigo da Destinacao", "Descricao da Destinacao", "CFO", "Atualiza Estoque", "Tipo Movimento Estoque", "IndPres", "Utiliza_Balcao", "Gera Duplicata", "Calcula_nota", "Sem Reducao BCICMS", "Aliquota credICMS NOSN") VALUES ('002', 'VENDA/TROCA', '5102', 'S', 'S', '1', 'S', 'S', 'A', 'N', 0);
INSERT INTO "DESTIN" ("Codigo da Destinacao", "Descricao da Destinacao", "CFO", "Atualiza Estoque", "Tipo Movimento Estoque", "IndPres", "Utiliza_Balcao", "Gera Duplicata", "Calcula_nota", "Sem Reducao BCICMS", "Aliquota credICMS NOSN") VALUES ('003', 'ORCAMENTO', '', 'N', 'S', '1', 'S', 'N', 'N', 'N', 0);
INSERT INTO "DESTIN" ("Codigo da Destinacao", "Descricao da Destinacao", "CFO", "Atualiza Estoque", "Tipo Movimento Estoque", "IndPres", "Utiliza_Balcao", "Gera Duplicata", "Calcula_nota", "Sem Reducao BCICMS", "Aliquota credICMS NOSN") VALUES ('004', 'DEVOLUCAO', '1202', 'S', 'E', '1', 'S', 'N', 'N', 'N', 0);
INSERT INTO "DESTIN" ("Codigo da Destinacao", "Descricao da Destinacao", "CFO", "Atualiza Estoque", "Tipo Movimento Estoque", "IndPres", "Utiliza_Balcao", "Gera Duplicata", "Calcula_nota", "Sem Reducao BCICMS", "Aliquota credICMS NOSN") VALUES ('005', 'CONSIGNADO', '5917', 'S', 'S', '1', 'S', 'N', 'N', 'N', 0);
INSERT INTO "DESTIN" ("Codigo da Destinacao", "Descricao da Destinacao", "CFO", "Atualiza Estoque", "Tipo Movimento Estoque", "IndPres", "Utiliza_Balcao", "Gera Duplicata", "Calcula_nota", "Sem Reducao BCICMS", "Aliquota credICMS NOSN") VALUES ('006', 'SIMPLES REMESSA ENTR.FUTURA', '5117', 'S', 'S', '1', 'S', 'N', 'N', 'N', 0);
INSERT INTO "DESTIN" ("Codigo da Destinacao", "Descricao da Destinacao", "CFO", "Atualiza Estoque", "Tipo Movimento Estoque", "IndPres", "Utiliza_Balcao", "Gera Duplicata", "Calcula_nota", "Sem Reducao BCICMS", "Aliquota credICMS NOSN") VALUES ('007', 'VENDA ENTREGA FUTURA', '5922', 'N', 'S', '1', 'S', 'S', 'A', 'N', 0);
INSERT INTO "DESTIN" ("Codigo da Destinacao", "Descricao da Destinacao", "CFO", "Atualiza Estoque", "Tipo Movimento Estoque", "IndPres", "Utiliza_Balcao", "Gera Duplicata", "Calcula_nota", "Sem Reducao BCICMS", "Aliquota credICMS NOSN") VALUES ('008', 'TRANSFERENCIA', '5152', 'S', 'S', '1', 'N', 'N', 'N', 'N', 0);

-- TBPRCAB
INSERT INTO "TBPRCAB" ("Codigo da Tabela", "Descricao da Tabela", "Usa_TLMK", "Ativa") VALUES ('00001', 'TABELA VAREJO', 'S', 'S');
INSERT INTO "TBPRCAB" ("Codigo da Tabela", "Descricao da Tabela", "Usa_TLMK", "Ativa") VALUES ('00002', 'TABELA ATACADO', 'S', 'S');
INSERT INTO "TBPRCAB" ("Codigo da Tabela", "Descricao da Tabela", "Usa_TLMK", "Ativa") VALUES ('00003', 'TABELA PROMOCAO 2025', 'S', 'N');

-- TBPRCPG
INSERT INTO "TBPRCPG" ("Codigo da Tabela", "Condicao de Pagamento", "Taxa Financeira") VALUES ('00001', '01', 0);
INSERT INTO "TBPRCPG" ("Codigo da Tabela", "Condicao de Pagamento", "Taxa Financeira") VALUES ('00001', '02', 1.5);
INSERT INTO "TBPRCPG" ("Codigo da Tabela", "Condicao de Pagamento", "Taxa Financeira") VALUES ('00001', '03', 2.5);
INSERT INTO "TBPRCPG" ("Codigo da Tabela", "Condicao de Pagamento", "Taxa Financeira") VALUES ('00001', '04', 4);
INSERT INTO "TBPRCPG" ("Codigo da Tabela", "Condicao de Pagamento", "Taxa Financeira") VALUES ('00001', '05', 1.5);
INSERT INTO "TBPRCPG" ("Codigo da Tabela", "Condicao de Pagamento", "Taxa Financeira") VALUES ('00001', '06', 3);
INSERT INTO "TBPRCPG" ("Codigo da Tabela", "Condicao de Pagamento", "Taxa Financeira") VALUES ('00001', '07', 1.5);
INSERT INTO "TBPRCPG" ("Codigo da Tabela", "Condicao de Pagamento", "Taxa Financeira") VALUES ('00001', '08', 0);
INSERT INTO "TBPRCPG" ("Codigo da Tabela", "Condicao de Pagamento", "Taxa Financeira") VALUES ('00002', '01', 0);
INSERT INTO "TBPRCPG" ("Codigo da Tabela", "Condicao de Pagamento", "Taxa Financeira") VALUES ('00002', '02', 0.75);
INSERT INTO "TBPRCPG" ("Codigo da Tabela", "Condicao de Pagamento", "Taxa Financeira") VALUES ('00002', '03', 1.25);
INSERT INTO "TBPRCPG" ("Codigo da Tabela", "Condicao de Pagamento", "Taxa Financeira") VALUES ('00002', '04', 2);
INSERT INTO "TBPRCPG" ("Codigo da Tabela", "Condicao de Pagamento", "Taxa Financeira") VALUES ('00002', '05', 0.75);
INSERT INTO "TBPRCPG" ("Codigo da Tabela", "Condicao de Pagamento", "Taxa Financeira") VALUES ('00002', '06', 1.5);
INSERT INTO "TBPRCPG" ("Codigo da Tabela", "Condicao de Pagamento", "Taxa Financeira") VALUES ('00002', '07', 0.75);
INSERT INTO "TBPRCPG" ("Codigo da Tabela", "Condicao de Pagamento", "Taxa Financeira") VALUES ('00002', '08', 0);

-- NUMERONF
INSERT INTO "NUMERONF" ("Codigo da Empresa", "Codigo do Documento", "Tipo do Documento", "Serie do Documento", "Proximo Numero", "Data Ultima Emissao", "Mensagem") VALUES ('0001', 'RO', 'ROM', '1', 1, NULL, '');
INSERT INTO "NUMERONF" ("Codigo da Empresa", "Codigo do Documento", "Tipo do Documento", "Serie do Documento", "Proximo Numero", "Data Ultima Emissao", "Mensagem") VALUES ('0002', 'RO', 'ROM', '1', 1, NULL, '');
INSERT INTO "NUMERONF" ("Codigo da Empresa", "Codigo do Documento", "Tipo do Documento", "Serie do Documento", "Proximo Numero", "Data Ultima Emissao", "Mensagem") VALUES ('0001', 'NF1', 'NF', '1', 1, NULL, '');
INSERT INTO "NUMERONF" ("Codigo da Empresa", "Codigo do Documento", "Tipo do Documento", "Serie do Documento", "Proximo Numero", "Data Ultima Emissao", "Mensagem") VALUES ('0002', 'NF1', 'NF', '1', 1, NULL, '');

-- NUMERODP
INSERT INTO "NUMERODP" ("Codigo da Empresa", "Codigo do Documento", "Tipo do Documento", "Serie do Documento", "Proximo Numero", "Mensagem") VALUES ('0001', 'DP', 'DUP', '1', 1, '');

-- TRDESCTO
INSERT INTO "TRDESCTO" ("Codigo da Empresa", "Codigo da Tabela", "Codigo do Representante", "Composicao de Dias", "Taxa de Desconto", "Taxa de Comissao Normal") VALUES ('0001', '00000', '0000', '0', 3, 3);
INSERT INTO "TRDESCTO" ("Codigo da Empresa", "Codigo da Tabela", "Codigo do Representante", "Composicao de Dias", "Taxa de Desconto", "Taxa de Comissao Normal") VALUES ('0001', '00000', '0000', '0', 5, 2);
INSERT INTO "TRDESCTO" ("Codigo da Empresa", "Codigo da Tabela", "Codigo do Representante", "Composicao de Dias", "Taxa de Desconto", "Taxa de Comissao Normal") VALUES ('0001', '00000', '0000', '0', 10, 1);
INSERT INTO "TRDESCTO" ("Codigo da Empresa", "Codigo da Tabela", "Codigo do Representante", "Composicao de Dias", "Taxa de Desconto", "Taxa de Comissao Normal") VALUES ('0001', '00000', '0000', '0', 100, 0.5);

-- P_CARTAO
INSERT INTO "P_CARTAO" ("Codigo_Empresa", "Nome do Cartao", "Codigo Destinat", "Numero Dias Vencimento", "Codigo da Conta", "Tx_Descto_Administradora") VALUES ('0001', 'VISA', '9201', 30, '0003', 3.2);
INSERT INTO "P_CARTAO" ("Codigo_Empresa", "Nome do Cartao", "Codigo Destinat", "Numero Dias Vencimento", "Codigo da Conta", "Tx_Descto_Administradora") VALUES ('0001', 'MASTERCARD', '9202', 30, '0003', 3.2);
INSERT INTO "P_CARTAO" ("Codigo_Empresa", "Nome do Cartao", "Codigo Destinat", "Numero Dias Vencimento", "Codigo da Conta", "Tx_Descto_Administradora") VALUES ('0001', 'ELO', '9203', 30, '0003', 3.2);
INSERT INTO "P_CARTAO" ("Codigo_Empresa", "Nome do Cartao", "Codigo Destinat", "Numero Dias Vencimento", "Codigo da Conta", "Tx_Descto_Administradora") VALUES ('0001', 'HIPERCARD', '9202', 30, '0003', 3.2);
INSERT INTO "P_CARTAO" ("Codigo_Empresa", "Nome do Cartao", "Codigo Destinat", "Numero Dias Vencimento", "Codigo da Conta", "Tx_Descto_Administradora") VALUES ('0001', 'AMEX', '9201', 30, '0003', 3.2);
INSERT INTO "P_CARTAO" ("Codigo_Empresa", "Nome do Cartao", "Codigo Destinat", "Numero Dias Vencimento", "Codigo da Conta", "Tx_Descto_Administradora") VALUES ('0001', 'CARTAO DA LOJA', '0001', 30, '0003', 0);

-- P_FATURA
INSERT INTO "P_FATURA" ("Codigo_Empresa") VALUES ('0001');

-- P_CUPOM
INSERT INTO "P_CUPOM" ("Codigo_Empresa") VALUES ('0001');

-- NUMERODP
INSERT INTO "NUMERODP" ("Codigo da Empresa", "Codigo do Documento", "Tipo do Documento", "Serie do Documento", "Proximo Numero", "Mensagem") VALUES ('0002', 'DP', 'DUP', '1', 1, '');

-- TRDESCTO
INSERT INTO "TRDESCTO" ("Codigo da Empresa", "Codigo da Tabela", "Codigo do Representante", "Composicao de Dias", "Taxa de Desconto", "Taxa de Comissao Normal") VALUES ('0002', '00000', '0000', '0', 3, 3);
INSERT INTO "TRDESCTO" ("Codigo da Empresa", "Codigo da Tabela", "Codigo do Representante", "Composicao de Dias", "Taxa de Desconto", "Taxa de Comissao Normal") VALUES ('0002', '00000', '0000', '0', 5, 2);
INSERT INTO "TRDESCTO" ("Codigo da Empresa", "Codigo da Tabela", "Codigo do Representante", "Composicao de Dias", "Taxa de Desconto", "Taxa de Comissao Normal") VALUES ('0002', '00000', '0000', '0', 10, 1);
INSERT INTO "TRDESCTO" ("Codigo da Empresa", "Codigo da Tabela", "Codigo do Representante", "Composicao de Dias", "Taxa de Desconto", "Taxa de Comissao Normal") VALUES ('0002', '00000', '0000', '0', 100, 0.5);

-- P_CARTAO
INSERT INTO "P_CARTAO" ("Codigo_Empresa", "Nome do Cartao", "Codigo Destinat", "Numero Dias Vencimento", "Codigo da Conta", "Tx_Descto_Administradora") VALUES ('0002', 'VISA', '9201', 30, '0004', 3.2);
INSERT INTO "P_CARTAO" ("Codigo_Empresa", "Nome do Cartao", "Codigo Destinat", "Numero Dias Vencimento", "Codigo da Conta", "Tx_Descto_Administradora") VALUES ('0002', 'MASTERCARD', '9202', 30, '0004', 3.2);
INSERT INTO "P_CARTAO" ("Codigo_Empresa", "Nome do Cartao", "Codigo Destinat", "Numero Dias Vencimento", "Codigo da Conta", "Tx_Descto_Administradora") VALUES ('0002', 'ELO', '9203', 30, '0004', 3.2);
INSERT INTO "P_CARTAO" ("Codigo_Empresa", "Nome do Cartao", "Codigo Destinat", "Numero Dias Vencimento", "Codigo da Conta", "Tx_Descto_Administradora") VALUES ('0002', 'HIPERCARD', '9202', 30, '0004', 3.2);
INSERT INTO "P_CARTAO" ("Codigo_Empresa", "Nome do Cartao", "Codigo Destinat", "Numero Dias Vencimento", "Codigo da Conta", "Tx_Descto_Administradora") VALUES ('0002', 'AMEX', '9201', 30, '0004', 3.2);
INSERT INTO "P_CARTAO" ("Codigo_Empresa", "Nome do Cartao", "Codigo Destinat", "Numero Dias Vencimento", "Codigo da Conta", "Tx_Descto_Administradora") VALUES ('0002', 'CARTAO DA LOJA', '0001', 30, '0004', 0);

-- P_FATURA
INSERT INTO "P_FATURA" ("Codigo_Empresa") VALUES ('0002');

-- P_CUPOM
INSERT INTO "P_CUPOM" ("Codigo_Empresa") VALUES ('0002');

-- TABFRETE
INSERT INTO "TABFRETE" ("KM INICIAL", "Taxa", "Valor Minimo") VALUES (0, 1, 15);
INSERT INTO "TABFRETE" ("KM INICIAL", "Taxa", "Valor Minimo") VALUES (1, 1.05, 15);
INSERT INTO "TABFRETE" ("KM INICIAL", "Taxa", "Valor Minimo") VALUES (2, 1.1, 15);
INSERT INTO "TABFRETE" ("KM INICIAL", "Taxa", "Valor Minimo") VALUES (3, 1.15, 15);
INSERT INTO "TABFRETE" ("KM INICIAL", "Taxa", "Valor Minimo") VALUES (4, 1.2, 15);
INSERT INTO "TABFRETE" ("KM INICIAL", "Taxa", "Valor Minimo") VALUES (5, 1.25, 15);
INSERT INTO "TABFRETE" ("KM INICIAL", "Taxa", "Valor Minimo") VALUES (6, 1.3, 15);
INSERT INTO "TABFRETE" ("KM INICIAL", "Taxa", "Valor Minimo") VALUES (7, 1.35, 15);
INSERT INTO "TABFRETE" ("KM INICIAL", "Taxa", "Valor Minimo") VALUES (8, 1.4, 15);
INSERT INTO "TABFRETE" ("KM INICIAL", "Taxa", "Valor Minimo") VALUES (9, 1.45, 15);
INSERT INTO "TABFRETE" ("KM INICIAL", "Taxa", "Valor Minimo") VALUES (10, 1.5, 20);
INSERT INTO "TABFRETE" ("KM INICIAL", "Taxa", "Valor Minimo") VALUES (11, 1.55, 20);
INSERT INTO "TABFRETE" ("KM INICIAL", "Taxa", "Valor Minimo") VALUES (12, 1.6, 20);
INSERT INTO "TABFRETE" ("KM INICIAL", "Taxa", "Valor Minimo") VALUES (13, 1.65, 20);
INSERT INTO "TABFRETE" ("KM INICIAL", "Taxa", "Valor Minimo") VALUES (14, 1.7, 20);
INSERT INTO "TABFRETE" ("KM INICIAL", "Taxa", "Valor Minimo") VALUES (15, 1.75, 20);
INSERT INTO "TABFRETE" ("KM INICIAL", "Taxa", "Valor Minimo") VALUES (16, 1.8, 20);
INSERT INTO "TABFRETE" ("KM INICIAL", "Taxa", "Valor Minimo") VALUES (17, 1.85, 20);
INSERT INTO "TABFRETE" ("KM INICIAL", "Taxa", "Valor Minimo") VALUES (18, 1.9, 20);
INSERT INTO "TABFRETE" ("KM INICIAL", "Taxa", "Valor Minimo") VALUES (19, 1.95, 20);
INSERT INTO "TABFRETE" ("KM INICIAL", "Taxa", "Valor Minimo") VALUES (20, 2, 25);
INSERT INTO "TABFRETE" ("KM INICIAL", "Taxa", "Valor Minimo") VALUES (21, 2.05, 25);
INSERT INTO "TABFRETE" ("KM INICIAL", "Taxa", "Valor Minimo") VALUES (22, 2.1, 25);
INSERT INTO "TABFRETE" ("KM INICIAL", "Taxa", "Valor Minimo") VALUES (23, 2.15, 25);
INSERT INTO "TABFRETE" ("KM INICIAL", "Taxa", "Valor Minimo") VALUES (24, 2.2, 25);
INSERT INTO "TABFRETE" ("KM INICIAL", "Taxa", "Valor Minimo") VALUES (25, 2.25, 25);
INSERT INTO "TABFRETE" ("KM INICIAL", "Taxa", "Valor Minimo") VALUES (26, 2.3, 25);
INSERT INTO "TABFRETE" ("KM INICIAL", "Taxa", "Valor Minimo") VALUES (27, 2.35, 25);
INSERT INTO "TABFRETE" ("KM INICIAL", "Taxa", "Valor Minimo") VALUES (28, 2.4, 25);
INSERT INTO "TABFRETE" ("KM INICIAL", "Taxa", "Valor Minimo") VALUES (29, 2.45, 25);
INSERT INTO "TABFRETE" ("KM INICIAL", "Taxa", "Valor Minimo") VALUES (30, 2.5, 30);
INSERT INTO "TABFRETE" ("KM INICIAL", "Taxa", "Valor Minimo") VALUES (31, 2.55, 30);
INSERT INTO "TABFRETE" ("KM INICIAL", "Taxa", "Valor Minimo") VALUES (32, 2.6, 30);
INSERT INTO "TABFRETE" ("KM INICIAL", "Taxa", "Valor Minimo") VALUES (33, 2.65, 30);
INSERT INTO "TABFRETE" ("KM INICIAL", "Taxa", "Valor Minimo") VALUES (34, 2.7, 30);
INSERT INTO "TABFRETE" ("KM INICIAL", "Taxa", "Valor Minimo") VALUES (35, 2.75, 30);
INSERT INTO "TABFRETE" ("KM INICIAL", "Taxa", "Valor Minimo") VALUES (36, 2.8, 30);
INSERT INTO "TABFRETE" ("KM INICIAL", "Taxa", "Valor Minimo") VALUES (37, 2.85, 30);
INSERT INTO "TABFRETE" ("KM INICIAL", "Taxa", "Valor Minimo") VALUES (38, 2.9, 30);
INSERT INTO "TABFRETE" ("KM INICIAL", "Taxa", "Valor Minimo") VALUES (39, 2.95, 30);
INSERT INTO "TABFRETE" ("KM INICIAL", "Taxa", "Valor Minimo") VALUES (40, 3, 35);
INSERT INTO "TABFRETE" ("KM INICIAL", "Taxa", "Valor Minimo") VALUES (41, 3.05, 35);
INSERT INTO "TABFRETE" ("KM INICIAL", "Taxa", "Valor Minimo") VALUES (42, 3.1, 35);
INSERT INTO "TABFRETE" ("KM INICIAL", "Taxa", "Valor Minimo") VALUES (43, 3.15, 35);
INSERT INTO "TABFRETE" ("KM INICIAL", "Taxa", "Valor Minimo") VALUES (44, 3.2, 35);
INSERT INTO "TABFRETE" ("KM INICIAL", "Taxa", "Valor Minimo") VALUES (45, 3.25, 35);
INSERT INTO "TABFRETE" ("KM INICIAL", "Taxa", "Valor Minimo") VALUES (46, 3.3, 35);
INSERT INTO "TABFRETE" ("KM INICIAL", "Taxa", "Valor Minimo") VALUES (47, 3.35, 35);
INSERT INTO "TABFRETE" ("KM INICIAL", "Taxa", "Valor Minimo") VALUES (48, 3.4, 35);
INSERT INTO "TABFRETE" ("KM INICIAL", "Taxa", "Valor Minimo") VALUES (49, 3.45, 35);
INSERT INTO "TABFRETE" ("KM INICIAL", "Taxa", "Valor Minimo") VALUES (50, 3.5, 40);
INSERT INTO "TABFRETE" ("KM INICIAL", "Taxa", "Valor Minimo") VALUES (51, 3.55, 40);
INSERT INTO "TABFRETE" ("KM INICIAL", "Taxa", "Valor Minimo") VALUES (52, 3.6, 40);
INSERT INTO "TABFRETE" ("KM INICIAL", "Taxa", "Valor Minimo") VALUES (53, 3.65, 40);
INSERT INTO "TABFRETE" ("KM INICIAL", "Taxa", "Valor Minimo") VALUES (54, 3.7, 40);
INSERT INTO "TABFRETE" ("KM INICIAL", "Taxa", "Valor Minimo") VALUES (55, 3.75, 40);
INSERT INTO "TABFRETE" ("KM INICIAL", "Taxa", "Valor Minimo") VALUES (56, 3.8, 40);
INSERT INTO "TABFRETE" ("KM INICIAL", "Taxa", "Valor Minimo") VALUES (57, 3.85, 40);
INSERT INTO "TABFRETE" ("KM INICIAL", "Taxa", "Valor Minimo") VALUES (58, 3.9, 40);
INSERT INTO "TABFRETE" ("KM INICIAL", "Taxa", "Valor Minimo") VALUES (59, 3.95, 40);
INSERT INTO "TABFRETE" ("KM INICIAL", "Taxa", "Valor Minimo") VALUES (60, 4, 45);
INSERT INTO "TABFRETE" ("KM INICIAL", "Taxa", "Valor Minimo") VALUES (61, 4.05, 45);
INSERT INTO "TABFRETE" ("KM INICIAL", "Taxa", "Valor Minimo") VALUES (62, 4.1, 45);
INSERT INTO "TABFRETE" ("KM INICIAL", "Taxa", "Valor Minimo") VALUES (63, 4.15, 45);
INSERT INTO "TABFRETE" ("KM INICIAL", "Taxa", "Valor Minimo") VALUES (64, 4.2, 45);
INSERT INTO "TABFRETE" ("KM INICIAL", "Taxa", "Valor Minimo") VALUES (65, 4.25, 45);
INSERT INTO "TABFRETE" ("KM INICIAL", "Taxa", "Valor Minimo") VALUES (66, 4.3, 45);
INSERT INTO "TABFRETE" ("KM INICIAL", "Taxa", "Valor Minimo") VALUES (67, 4.35, 45);
INSERT INTO "TABFRETE" ("KM INICIAL", "Taxa", "Valor Minimo") VALUES (68, 4.4, 45);
INSERT INTO "TABFRETE" ("KM INICIAL", "Taxa", "Valor Minimo") VALUES (69, 4.45, 45);
INSERT INTO "TABFRETE" ("KM INICIAL", "Taxa", "Valor Minimo") VALUES (70, 4.5, 50);
INSERT INTO "TABFRETE" ("KM INICIAL", "Taxa", "Valor Minimo") VALUES (71, 4.55, 50);
INSERT INTO "TABFRETE" ("KM INICIAL", "Taxa", "Valor Minimo") VALUES (72, 4.6, 50);
INSERT INTO "TABFRETE" ("KM INICIAL", "Taxa", "Valor Minimo") VALUES (73, 4.65, 50);
INSERT INTO "TABFRETE" ("KM INICIAL", "Taxa", "Valor Minimo") VALUES (74, 4.7, 50);
INSERT INTO "TABFRETE" ("KM INICIAL", "Taxa", "Valor Minimo") VALUES (75, 4.75, 50);
INSERT INTO "TABFRETE" ("KM INICIAL", "Taxa", "Valor Minimo") VALUES (76, 4.8, 50);
INSERT INTO "TABFRETE" ("KM INICIAL", "Taxa", "Valor Minimo") VALUES (77, 4.85, 50);
INSERT INTO "TABFRETE" ("KM INICIAL", "Taxa", "Valor Minimo") VALUES (78, 4.9, 50);
INSERT INTO "TABFRETE" ("KM INICIAL", "Taxa", "Valor Minimo") VALUES (79, 4.95, 50);
INSERT INTO "TABFRETE" ("KM INICIAL", "Taxa", "Valor Minimo") VALUES (80, 5, 55);
INSERT INTO "TABFRETE" ("KM INICIAL", "Taxa", "Valor Minimo") VALUES (81, 5.05, 55);
INSERT INTO "TABFRETE" ("KM INICIAL", "Taxa", "Valor Minimo") VALUES (82, 5.1, 55);
INSERT INTO "TABFRETE" ("KM INICIAL", "Taxa", "Valor Minimo") VALUES (83, 5.15, 55);
INSERT INTO "TABFRETE" ("KM INICIAL", "Taxa", "Valor Minimo") VALUES (84, 5.2, 55);
INSERT INTO "TABFRETE" ("KM INICIAL", "Taxa", "Valor Minimo") VALUES (85, 5.25, 55);
INSERT INTO "TABFRETE" ("KM INICIAL", "Taxa", "Valor Minimo") VALUES (86, 5.3, 55);
INSERT INTO "TABFRETE" ("KM INICIAL", "Taxa", "Valor Minimo") VALUES (87, 5.35, 55);
INSERT INTO "TABFRETE" ("KM INICIAL", "Taxa", "Valor Minimo") VALUES (88, 5.4, 55);
INSERT INTO "TABFRETE" ("KM INICIAL", "Taxa", "Valor Minimo") VALUES (89, 5.45, 55);
INSERT INTO "TABFRETE" ("KM INICIAL", "Taxa", "Valor Minimo") VALUES (90, 5.5, 60);
INSERT INTO "TABFRETE" ("KM INICIAL", "Taxa", "Valor Minimo") VALUES (91, 5.55, 60);
INSERT INTO "TABFRETE" ("KM INICIAL", "Taxa", "Valor Minimo") VALUES (92, 5.6, 60);
INSERT INTO "TABFRETE" ("KM INICIAL", "Taxa", "Valor Minimo") VALUES (93, 5.65, 60);
INSERT INTO "TABFRETE" ("KM INICIAL", "Taxa", "Valor Minimo") VALUES (94, 5.7, 60);
INSERT INTO "TABFRETE" ("KM INICIAL", "Taxa", "Valor Minimo") VALUES (95, 5.75, 60);
INSERT INTO "TABFRETE" ("KM INICIAL", "Taxa", "Valor Minimo") VALUES (96, 5.8, 60);
INSERT INTO "TABFRETE" ("KM INICIAL", "Taxa", "Valor Minimo") VALUES (97, 5.85, 60);
INSERT INTO "TABFRETE" ("KM INICIAL", "Taxa", "Valor Minimo") VALUES (98, 5.9, 60);
INSERT INTO "TABFRETE" ("KM INICIAL", "Taxa", "Valor Minimo") VALUES (99, 5.95, 60);
INSERT INTO "TABFRETE" ("KM INICIAL", "Taxa", "Valor Minimo") VALUES (100, 6, 65);

-- P_SARWIN
INSERT INTO "P_SARWIN" ("Codigo_Empresa", "Agrupa Itens", "UTiliza_Alteracao_Preco", "Gera_VendasPrazo_Automat", "Gera_VendasVista_Automat", "Gera_Duplicatas_AVista", "Utiliza_Bloqueio_Descto", "Utiliza_Bloqueio_DesctoUn", "Tipo_Bloqueio_Descto", "Tipo_Bloqueio_DesctoUn", "Taxa_Bloqueio_Descto", "Taxa_Bloqueio_DesctoUn", "Bloqueia_Cliente_Situacao", "Bloqueia_Estoque_Negativo", "Bloqueia_Reemissao_NF", "Utiliza_Controle_Cheques", "Codigo_Cliente", "Codigo_Cond_Pagto", "Controla_Caixa", "Codigo_Destinacao", "Codigo_Forma_Pagto", "Tabela_Preco", "Codigo_Transportadora", "Codigo_Vendedor", "Utiliza_Comissao_Marca", "Calcula_Comissao_Vencto", "Codigo_Conta_Caixa", "Datas_Vencimentos", "Desconto Unitario", "Utiliza_Dias_Atraso", "Gera_Duplicatas_Numero", "Exibe_Desc_Complete", "Exibe_Todas_Vendas", "Exporta_NFE", "Gera_Fatura_Igual_OF", "Forma_Calcular", "Duplicata_Forma_TxJuros", "Utiliza_Limite_Credito", "Mantem_Ultima_Consulta", "Pega_Preco_Tabela_Cpagto", "Utiliza_Rateio_Comissao", "Script_Impressao_NF", "Script_Impressao_Romaneio", "Script_Impressao_NP", "Utiliza_Transferencia", "Duplicata_TxJuros", "Exibe_Custo_Item_Consulta", "Utiliza_Codigo_Barras", "Utiliza_Comissao_Vendedor", "Utiliza_Comissao_VendReal", "Utiliza_Referencia", "Utiliza_TabPreco_Cliente", "Utiliza_TabPreco_Repres", "Not_Codigo do Documento", "Rom_Codigo do Documento", "Rom_Serie do Documento", "Utiliza_Entrada", "Utiliza CP e FP Cliente", "Bloqueia_Imp_Suspende", "Utiliza_Entr_Futura", "Altera_Cadastro_Cliente", "Ver_Credito_Cliente", "Utiliza_Desconto_APrazo", "NLCheque_Igual_NF", "Utiliza_Cond_Pagto_Item", "Utiliza_Tabela_Preco_Item", "Utiliza_Modo_Posto", "Tipo_Consulta_Cliente", "Bloqueio_Meses_SemVenda", "Bloqueia Cancelamento", "Bloqueia_Alteracao_NF", "NDias_Bloqueio_SPC") VALUES ('0001', 'S', 'P', 'S', 'S', 'N', 'P', 'P', 'I', 'I', 10, 5, 'S', 'N', 'S', 'S', '0001', '01', 'N', '001', 'DN', '00001', '0004', '0001', 'N', 'N', '0001', 'N', 'S', 'P', 'N', 'N', 'S', 'N', 'N', 'N', 'M', 'P', 'N', 'S', 'N', '', 'ROMANEIO', 'PROMISSO', 'N', 2, 'S', 'S', 'S', 'N', 'S', 'N', 'N', 'NF1', 'RO', '1', 'N', 'N', 'P', 'S', 'S', 'S', 'S', 'N', 'N', 'N', 'N', 'N', 0, 'N', 'N', 0);
INSERT INTO "P_SARWIN" ("Codigo_Empresa", "Agrupa Itens", "UTiliza_Alteracao_Preco", "Gera_VendasPrazo_Automat", "Gera_VendasVista_Automat", "Gera_Duplicatas_AVista", "Utiliza_Bloqueio_Descto", "Utiliza_Bloqueio_DesctoUn", "Tipo_Bloqueio_Descto", "Tipo_Bloqueio_DesctoUn", "Taxa_Bloqueio_Descto", "Taxa_Bloqueio_DesctoUn", "Bloqueia_Cliente_Situacao", "Bloqueia_Estoque_Negativo", "Bloqueia_Reemissao_NF", "Utiliza_Controle_Cheques", "Codigo_Cliente", "Codigo_Cond_Pagto", "Controla_Caixa", "Codigo_Destinacao", "Codigo_Forma_Pagto", "Tabela_Preco", "Codigo_Transportadora", "Codigo_Vendedor", "Utiliza_Comissao_Marca", "Calcula_Comissao_Vencto", "Codigo_Conta_Caixa", "Datas_Vencimentos", "Desconto Unitario", "Utiliza_Dias_Atraso", "Gera_Duplicatas_Numero", "Exibe_Desc_Complete", "Exibe_Todas_Vendas", "Exporta_NFE", "Gera_Fatura_Igual_OF", "Forma_Calcular", "Duplicata_Forma_TxJuros", "Utiliza_Limite_Credito", "Mantem_Ultima_Consulta", "Pega_Preco_Tabela_Cpagto", "Utiliza_Rateio_Comissao", "Script_Impressao_NF", "Script_Impressao_Romaneio", "Script_Impressao_NP", "Utiliza_Transferencia", "Duplicata_TxJuros", "Exibe_Custo_Item_Consulta", "Utiliza_Codigo_Barras", "Utiliza_Comissao_Vendedor", "Utiliza_Comissao_VendReal", "Utiliza_Referencia", "Utiliza_TabPreco_Cliente", "Utiliza_TabPreco_Repres", "Not_Codigo do Documento", "Rom_Codigo do Documento", "Rom_Serie do Documento", "Utiliza_Entrada", "Utiliza CP e FP Cliente", "Bloqueia_Imp_Suspende", "Utiliza_Entr_Futura", "Altera_Cadastro_Cliente", "Ver_Credito_Cliente", "Utiliza_Desconto_APrazo", "NLCheque_Igual_NF", "Utiliza_Cond_Pagto_Item", "Utiliza_Tabela_Preco_Item", "Utiliza_Modo_Posto", "Tipo_Consulta_Cliente", "Bloqueio_Meses_SemVenda", "Bloqueia Cancelamento", "Bloqueia_Alteracao_NF", "NDias_Bloqueio_SPC") VALUES ('0002', 'S', 'P', 'S', 'S', 'N', 'P', 'P', 'I', 'I', 10, 5, 'S', 'S', 'S', 'S', '0001', '01', 'S', '001', 'DN', '00001', '0004', '0004', 'N', 'S', '0002', 'F', 'S', 'P', 'D', 'N', 'S', 'N', 'N', 'N', 'M', 'P', 'N', 'S', 'T', 'NFISCAL', 'ROMANEIO', 'PROMISSO', 'N', 2, 'S', 'S', 'S', 'N', 'S', 'N', 'N', 'NF1', 'RO', '1', '1', 'N', 'P', 'N', 'S', 'S', 'S', 'N', 'N', 'N', 'N', 'N', 0, 'N', 'N', 0);

-- TBPRITE
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000001', 15.13, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000001', 13.62, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000002', 26.3, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000002', 23.67, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000003', 26.51, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000003', 23.86, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000004', 33.72, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000004', 30.35, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000005', 51.28, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000005', 46.15, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000006', 19.66, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000006', 17.69, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000007', 31.11, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000007', 28, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000008', 30.56, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000008', 27.5, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000009', 39.44, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000009', 35.5, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000010', 38.5, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000010', 34.65, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000011', 16.05, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000011', 14.45, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000012', 31.64, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000012', 28.48, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000013', 39.03, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000013', 35.13, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000014', 34.48, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000014', 31.03, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000015', 56.23, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000015', 50.61, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000016', 18.44, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000016', 16.6, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000017', 28.28, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000017', 25.45, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000018', 32.04, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000018', 28.84, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000019', 31.39, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000019', 28.25, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000020', 56, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000020', 50.4, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000021', 16.7, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000021', 15.03, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000022', 26.28, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000022', 23.65, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000023', 32.39, 'S');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000023', 29.15, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000024', 31.94, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000024', 28.75, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000025', 42.22, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000025', 38, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000026', 15.92, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000026', 14.33, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000027', 21.6, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000027', 19.44, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000028', 31.07, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000028', 27.96, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000029', 35.95, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000029', 32.36, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000030', 37.78, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000030', 34, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000031', 68.46, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000031', 61.61, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000032', 101.9, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000032', 91.71, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000033', 111.83, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000033', 100.65, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000034', 57.1, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000034', 51.39, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000035', 97.39, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000035', 87.65, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000036', 97.83, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000036', 88.05, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000037', 69.42, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000037', 62.48, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000038', 81.3, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000038', 73.17, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000039', 102.69, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000039', 92.42, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000040', 79.47, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000040', 71.52, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000041', 99.83, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000041', 89.85, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000042', 115.36, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000042', 103.82, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000043', 56.56, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000043', 50.9, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000044', 89.94, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000044', 80.95, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000045', 106.86, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000045', 96.17, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000046', 7.04, 'S');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000046', 6.34, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000047', 9.88, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000047', 8.89, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000048', 14.17, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000048', 12.75, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000049', 13.22, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000049', 11.9, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000050', 17.84, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000050', 16.06, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000051', 8.11, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000051', 7.3, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000052', 10.75, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000052', 9.68, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000053', 11.38, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000053', 10.24, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000054', 18.19, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000054', 16.37, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000055', 16.65, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000055', 14.98, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000056', 6.41, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000056', 5.77, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000057', 9.15, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000057', 8.24, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000058', 10.94, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000058', 9.85, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000059', 14.38, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000059', 12.94, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000060', 15.59, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000060', 14.03, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000061', 9.66, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000061', 8.69, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000062', 11.75, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000062', 10.58, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000063', 12.34, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000063', 11.11, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000064', 19.79, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000064', 17.81, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000065', 20.35, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000065', 18.32, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000066', 6.66, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000066', 5.99, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000067', 9.12, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000067', 8.21, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000068', 11.43, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000068', 10.29, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000069', 13.2, 'S');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000069', 11.88, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000070', 16.82, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000070', 15.14, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000071', 6.28, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000071', 5.65, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000072', 11.25, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000072', 10.12, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000073', 11.8, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000073', 10.62, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000074', 19.96, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000074', 17.96, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000075', 15.81, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000075', 14.23, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000076', 95.94, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000076', 86.35, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000077', 140.49, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000077', 126.44, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000078', 105.17, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000078', 94.65, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000079', 123.49, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000079', 111.14, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000080', 104.71, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000080', 94.24, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000081', 109.04, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000081', 98.14, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000082', 80.88, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000082', 72.79, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000083', 121.47, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000083', 109.32, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000084', 78.29, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000084', 70.46, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000085', 133.4, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000085', 120.06, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000086', 122.14, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000086', 109.93, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000087', 179.62, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000087', 161.66, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000088', 205.75, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000088', 185.18, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000089', 294.66, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000089', 265.19, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000090', 142.43, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000090', 128.19, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000091', 210.86, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000091', 189.77, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000092', 177.23, 'S');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000092', 159.51, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000093', 321.57, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000093', 289.41, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000094', 126.16, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000094', 113.54, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000095', 184.28, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000095', 165.85, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000096', 209.79, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000096', 188.81, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000097', 272.94, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000097', 245.65, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000098', 10.23, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000098', 9.21, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000099', 18.41, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000099', 16.57, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000100', 17.81, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000100', 16.03, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000101', 15.31, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000101', 13.78, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000102', 16.44, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000102', 14.8, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000103', 19.95, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000103', 17.95, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000104', 13.38, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000104', 12.04, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000105', 14.12, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000105', 12.71, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000106', 19.44, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000106', 17.5, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000107', 11.54, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000107', 10.39, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000108', 15.12, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000108', 13.61, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000109', 25.72, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000109', 23.15, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000110', 15.4, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000110', 13.86, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000111', 19.79, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000111', 17.81, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000112', 20.97, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000112', 18.87, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000113', 84.44, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000113', 76, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000114', 121.15, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000114', 109.04, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000115', 179.15, 'S');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000115', 161.24, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000116', 194.15, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000116', 174.74, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000117', 79.51, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000117', 71.56, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000118', 152.96, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000118', 137.66, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000119', 204.8, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000119', 184.32, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000120', 182.89, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000120', 164.6, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000121', 78.48, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000121', 70.63, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000122', 135.14, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000122', 121.63, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000123', 201.48, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000123', 181.33, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000124', 226.35, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000124', 203.72, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000125', 114.01, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000125', 102.61, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000126', 148.23, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000126', 133.41, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000127', 160.1, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000127', 144.09, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000128', 212.98, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000128', 191.68, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000129', 91.31, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000129', 82.18, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000130', 109.2, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000130', 98.28, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000131', 176.95, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000131', 159.25, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000132', 230.02, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000132', 207.02, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000133', 14.85, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000133', 13.37, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000134', 21.6, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000134', 19.44, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000135', 27.56, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000135', 24.8, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000136', 13.86, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000136', 12.47, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000137', 19.72, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000137', 17.75, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000138', 31.54, 'S');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000138', 28.39, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000139', 16.97, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000139', 15.27, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000140', 24.99, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000140', 22.49, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000141', 33.56, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000141', 30.2, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000142', 13.09, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000142', 11.78, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000143', 18.94, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000143', 17.05, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000144', 29.47, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000144', 26.52, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000145', 16.99, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000145', 15.29, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000146', 22.44, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000146', 20.2, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000147', 30.59, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000147', 27.53, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000148', 40.42, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000148', 36.38, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000149', 53.56, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000149', 48.2, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000150', 69.36, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000150', 62.42, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000151', 36.8, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000151', 33.12, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000152', 54.15, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000152', 48.73, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000153', 48.58, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000153', 43.72, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000154', 38.41, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000154', 34.57, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000155', 53.8, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000155', 48.42, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000156', 49.17, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000156', 44.25, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000157', 37.59, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000157', 33.83, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000158', 52.94, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000158', 47.65, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000159', 64.67, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000159', 58.2, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000160', 41.15, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000160', 37.03, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000161', 56.93, 'S');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000161', 51.24, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000162', 61.11, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000162', 55, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000163', 36.34, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000163', 32.71, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000164', 42.37, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000164', 38.13, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000165', 63.06, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000165', 56.75, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000166', 39.82, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000166', 35.84, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000167', 47.86, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000167', 43.07, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000168', 52.21, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000168', 46.99, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000169', 428.55, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000169', 385.69, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000170', 510.07, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000170', 459.06, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000171', 379.69, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000171', 341.72, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000172', 421.35, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000172', 379.22, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000173', 477.84, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000173', 430.06, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000174', 433.78, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000174', 390.4, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000175', 456.8, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000175', 411.12, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000176', 541.33, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000176', 487.2, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000177', 44.88, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000177', 40.39, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000178', 41.01, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000178', 36.91, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000179', 44.81, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000179', 40.33, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000180', 50.53, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000180', 45.48, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000181', 36.02, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000181', 32.42, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000182', 47.44, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000182', 42.7, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000183', 39.77, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000183', 35.79, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000184', 48.39, 'S');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000184', 43.55, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000185', 38.59, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000185', 34.73, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000186', 45.46, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000186', 40.91, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000187', 144.82, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000187', 130.34, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000188', 118.82, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000188', 106.94, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000189', 118.64, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000189', 106.78, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000190', 176.68, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000190', 159.01, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000191', 41.05, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000191', 36.95, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000192', 47.95, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000192', 43.16, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000193', 52.3, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000193', 47.07, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000194', 55.41, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000194', 49.87, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000195', 42.08, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000195', 37.87, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000196', 62.33, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000196', 56.1, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000197', 40.07, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000197', 36.06, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000198', 67.15, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000198', 60.44, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000199', 46.72, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000199', 42.05, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000200', 55.17, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000200', 49.65, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000201', 12.24, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000201', 11.02, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000202', 12.35, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000202', 11.12, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000203', 20, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000203', 18, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000204', 22.4, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000204', 20.16, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000205', 8.25, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000205', 7.42, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000206', 15.4, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000206', 13.86, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000207', 17.7, 'S');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000207', 15.93, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000208', 18.42, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000208', 16.58, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000209', 11.78, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000209', 10.6, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000210', 15.13, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000210', 13.62, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000211', 15.18, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000211', 13.66, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000212', 18.23, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000212', 16.41, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000213', 10.71, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000213', 9.64, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000214', 12.46, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000214', 11.21, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000215', 14.74, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000215', 13.27, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000216', 20.22, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000216', 18.2, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000217', 11.9, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000217', 10.71, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000218', 13.44, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000218', 12.1, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000219', 18.96, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000219', 17.06, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000220', 22.47, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000220', 20.22, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000221', 6.09, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000221', 5.48, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000222', 7.31, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000222', 6.58, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000223', 10.66, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000223', 9.59, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000224', 6.41, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000224', 5.77, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000225', 10.32, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000225', 9.29, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000226', 13.01, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000226', 11.71, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000227', 8.12, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000227', 7.31, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000228', 10.01, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000228', 9.01, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000229', 10.31, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000229', 9.28, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000230', 25.38, 'S');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000230', 22.84, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000231', 38.12, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000231', 34.31, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000232', 39.73, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000232', 35.76, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000233', 29.57, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000233', 26.61, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000234', 36.67, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000234', 33, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000235', 41.04, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000235', 36.94, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000236', 27.92, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000236', 25.13, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000237', 30.98, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000237', 27.88, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000238', 49.15, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000238', 44.23, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000239', 25.89, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000239', 23.3, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000240', 29.19, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000240', 26.27, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000241', 35.35, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000241', 31.82, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000242', 40.24, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000242', 36.22, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000243', 50.64, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000243', 45.58, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000244', 79.98, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000244', 71.98, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000245', 73.38, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000245', 66.04, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000246', 37.62, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000246', 33.86, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000247', 45.52, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000247', 40.97, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000248', 68.43, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000248', 61.59, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000249', 80.57, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000249', 72.51, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000250', 43.12, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000250', 38.81, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000251', 59.84, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000251', 53.86, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000252', 82.87, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000252', 74.58, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000253', 96.17, 'S');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000253', 86.55, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000254', 46.92, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000254', 42.23, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000255', 51.17, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000255', 46.05, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000256', 58.56, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000256', 52.7, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000257', 96.43, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000257', 86.79, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000258', 46.85, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000258', 42.16, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000259', 55.64, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000259', 50.08, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000260', 55.77, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000260', 50.19, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000261', 91.96, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000261', 82.76, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000262', 3.51, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000262', 3.16, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000263', 4.3, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000263', 3.87, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000264', 6.33, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000264', 5.7, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000265', 3.18, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000265', 2.86, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000266', 4.66, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000266', 4.19, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000267', 6.4, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000267', 5.76, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000268', 2.92, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000268', 2.63, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000269', 4.46, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000269', 4.01, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000270', 5.63, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000270', 5.07, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000271', 3.14, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000271', 2.83, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000272', 3.8, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000272', 3.42, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000273', 6.46, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000273', 5.81, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000274', 36.71, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000274', 33.04, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000275', 52.06, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000275', 46.85, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000276', 59.82, 'S');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000276', 53.84, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000277', 42.1, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000277', 37.89, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000278', 64.37, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000278', 57.93, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000279', 73.94, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000279', 66.55, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000280', 37.98, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000280', 34.18, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000281', 53.83, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000281', 48.45, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000282', 60.37, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000282', 54.33, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000283', 48.91, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000283', 44.02, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000284', 46.89, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000284', 42.2, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000285', 59.45, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000285', 53.51, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000286', 32.83, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000286', 29.55, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000287', 59.41, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000287', 53.47, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000288', 59.96, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000288', 53.96, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000289', 18.37, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000289', 16.53, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000290', 28.43, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000290', 25.59, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000291', 19.83, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000291', 17.85, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000292', 24.25, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000292', 21.82, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000293', 23.4, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000293', 21.06, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000294', 33.57, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000294', 30.21, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000295', 23.02, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000295', 20.72, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000296', 31.6, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000296', 28.44, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000297', 25, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000297', 22.5, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000298', 18, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000298', 16.2, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000299', 45, 'S');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000299', 40.5, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000300', 8, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000300', 7.2, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000301', 12, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000301', 10.8, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000302', 30, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000302', 27, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000900', 25, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000900', 25, 'N');

-- TBPRCIT
INSERT INTO "TBPRCIT" ("Codigo da Tabela", "Codigo", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0003', '0000000001', 9.5, 'N');

-- TBPRRIT
INSERT INTO "TBPRRIT" ("Codigo da Tabela", "Codigo do Representante", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0002', '0000000001', 9.9, 'N');

-- TBPRCIT
INSERT INTO "TBPRCIT" ("Codigo da Tabela", "Codigo", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0003', '0000000002', 9.5, 'N');

-- TBPRRIT
INSERT INTO "TBPRRIT" ("Codigo da Tabela", "Codigo do Representante", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0002', '0000000002', 9.9, 'N');

-- TBPRCIT
INSERT INTO "TBPRCIT" ("Codigo da Tabela", "Codigo", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0003', '0000000003', 9.5, 'N');

-- TBPRRIT
INSERT INTO "TBPRRIT" ("Codigo da Tabela", "Codigo do Representante", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0002', '0000000003', 9.9, 'N');

-- PEDIDOI
INSERT INTO "PEDIDOI" ("Numero do Pedido", "Item do Pedido", "Codigo do Item", "Descricao do Item", "Quantidade", "Quantidade Faturada", "Preco Unitario", "Tipo do Item", "Unidade Fiscal", "Preco Unitario Tabela", "Preco Total", "Tributacao de ICMS", "Aliquota de ICMS", "Codigo da Tabela", "Taxa Desconto Unitario", "Valor Desconto Unitario", "CFO", "Tipo Tributacao", "CSOSN") VALUES ('000101', 1, '0000000004', 'PARAFUSO SEXTAVADO 5,0X60MM', 2, 0, 33.72, 'P', 'CX', 33.72, 67.44, 'T', 18, '00001', 0, 0, '5102', '000', '102');
INSERT INTO "PEDIDOI" ("Numero do Pedido", "Item do Pedido", "Codigo do Item", "Descricao do Item", "Quantidade", "Quantidade Faturada", "Preco Unitario", "Tipo do Item", "Unidade Fiscal", "Preco Unitario Tabela", "Preco Total", "Tributacao de ICMS", "Aliquota de ICMS", "Codigo da Tabela", "Taxa Desconto Unitario", "Valor Desconto Unitario", "CFO", "Tipo Tributacao", "CSOSN") VALUES ('000101', 2, '0000000041', 'DOBRADICA CROMADA MEDIO', 4, 0, 99.83, 'P', 'UN', 99.83, 399.32, 'T', 18, '00001', 0, 0, '5102', '000', '102');
INSERT INTO "PEDIDOI" ("Numero do Pedido", "Item do Pedido", "Codigo do Item", "Descricao do Item", "Quantidade", "Quantidade Faturada", "Preco Unitario", "Tipo do Item", "Unidade Fiscal", "Preco Unitario Tabela", "Preco Total", "Tributacao de ICMS", "Aliquota de ICMS", "Codigo da Tabela", "Taxa Desconto Unitario", "Valor Desconto Unitario", "CFO", "Tipo Tributacao", "CSOSN") VALUES ('000101', 3, '0000000076', 'TORNEIRA DE PAREDE CROMADO', 6, 0, 95.94, 'P', 'UN', 95.94, 575.64, 'T', 18, '00001', 0, 0, '5102', '000', '102');

-- TBPRITE
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000303', 100, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000303', 90, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000304', 50, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000304', 45, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000305', 33.33, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000305', 30, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00001', '0000000306', 40, 'N');
INSERT INTO "TBPRITE" ("Codigo da Tabela", "Codigo do Item", "Preco Unitario", "Em Promocao") VALUES ('00002', '0000000306', 36, 'N');

-- PEDIDOI
INSERT INTO "PEDIDOI" ("Numero do Pedido", "Item do Pedido", "Codigo do Item", "Descricao do Item", "Quantidade", "Quantidade Faturada", "Preco Unitario", "Tipo do Item", "Unidade Fiscal", "Preco Unitario Tabela", "Preco Total", "Tributacao de IPI", "Aliquota de IPI", "Tributacao de ICMS", "Aliquota de ICMS", "Aliquota Reduzida BCICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Codigo da Tabela", "Taxa Desconto Unitario", "Valor Desconto Unitario", "CFO", "Tipo Tributacao", "CSOSN") VALUES ('000102', 1, '0000000303', 'PORCA SEXTAVADA ZINCADA M10 CX100', 1, 0, 100, 'P', 'CX', 100, 100, 'T', 5, 'T', 18, 0, 'N', 0, '00001', 0, 0, '5102', '000', '102');
INSERT INTO "PEDIDOI" ("Numero do Pedido", "Item do Pedido", "Codigo do Item", "Descricao do Item", "Quantidade", "Quantidade Faturada", "Preco Unitario", "Tipo do Item", "Unidade Fiscal", "Preco Unitario Tabela", "Preco Total", "Tributacao de IPI", "Aliquota de IPI", "Tributacao de ICMS", "Aliquota de ICMS", "Aliquota Reduzida BCICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Codigo da Tabela", "Taxa Desconto Unitario", "Valor Desconto Unitario", "CFO", "Tipo Tributacao", "CSOSN") VALUES ('000102', 2, '0000000304', 'TELHA FIBROCIMENTO 2,44X1,10M', 1, 0, 50, 'P', 'UN', 50, 50, 'O', 0, 'T', 12, 20, 'N', 0, '00001', 0, 0, '5102', '020', '102');
INSERT INTO "PEDIDOI" ("Numero do Pedido", "Item do Pedido", "Codigo do Item", "Descricao do Item", "Quantidade", "Quantidade Faturada", "Preco Unitario", "Tipo do Item", "Unidade Fiscal", "Preco Unitario Tabela", "Preco Total", "Tributacao de IPI", "Aliquota de IPI", "Tributacao de ICMS", "Aliquota de ICMS", "Aliquota Reduzida BCICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Codigo da Tabela", "Taxa Desconto Unitario", "Valor Desconto Unitario", "CFO", "Tipo Tributacao", "CSOSN") VALUES ('000102', 3, '0000000305', 'LIXA PARA MASSA GRAO 120', 1, 0, 33.33, 'P', 'UN', 33.33, 33.33, 'O', 0, 'T', 18, 0, 'N', 0, '00001', 0, 0, '5102', '000', '102');
INSERT INTO "PEDIDOI" ("Numero do Pedido", "Item do Pedido", "Codigo do Item", "Descricao do Item", "Quantidade", "Quantidade Faturada", "Preco Unitario", "Tipo do Item", "Unidade Fiscal", "Preco Unitario Tabela", "Preco Total", "Tributacao de IPI", "Aliquota de IPI", "Tributacao de ICMS", "Aliquota de ICMS", "Aliquota Reduzida BCICMS", "Tributacao de ISSQN", "Aliquota de ISSQN", "Codigo da Tabela", "Taxa Desconto Unitario", "Valor Desconto Unitario", "CFO", "Tipo Tributacao", "CSOSN") VALUES ('000102', 4, '0000000306', 'INSTALACAO DE FECHADURA', 1, 0, 40, 'C', 'SV', 40, 40, 'O', 0, 'S', 0, 0, 'T', 5, '00001', 0, 0, '5933', '041', '102');

-- PEDIDOC
INSERT INTO "PEDIDOC" ("Numero do Pedido", "Codigo da Empresa", "Nome Fantasia Empresa", "Data de Emissao", "Data de Entrega", "Tipo", "Codigo", "Nome Fantasia EmitDest", "Razao Social", "Cidade", "UF", "CGC", "Codigo do Representante", "Nome Fantasia Represent", "Comissao do Representante", "Condicao de Pagamento", "Descricao CondPagto", "Tipo de Pagamento", "Forma de Pagamento", "Codigo da Destinacao", "Descricao da Destinacao", "CFO", "Codigo da Transportadora", "Valor Mercadoria", "Valor Nota Fiscal", "Situacao do Pedido", "Codigo da Tabela", "Sistema Gerador") VALUES ('000102', '0002', 'BOA VISTA SUMARE', '2026-12-01', '2026-12-20', 'C', '0035', 'CONSTR. HORIZONTE', 'CONSTRUTORA HORIZONTE ENGENHARIA LTDA', 'SUMARÉ', 'SP', '49.523.887/0001-91', '0005', 'PATRICIA', 1.5, '01', 'A VISTA', 'V', 'DN', '001', 'VENDA', '5102', '0004', 223.33, 223.33, 'ABERTO', '00001', 'QU');

-- TRDESCTO
INSERT INTO "TRDESCTO" ("Codigo da Empresa", "Codigo da Tabela", "Codigo do Representante", "Composicao de Dias", "Taxa de Desconto", "Taxa de Comissao Normal") VALUES ('0001', '00000', '0000', '0', 0, 3);
INSERT INTO "TRDESCTO" ("Codigo da Empresa", "Codigo da Tabela", "Codigo do Representante", "Composicao de Dias", "Taxa de Desconto", "Taxa de Comissao Normal") VALUES ('0001', '00000', '0000', '30', 0, 3);
INSERT INTO "TRDESCTO" ("Codigo da Empresa", "Codigo da Tabela", "Codigo do Representante", "Composicao de Dias", "Taxa de Desconto", "Taxa de Comissao Normal") VALUES ('0001', '00000', '0000', '30', 3, 3);
INSERT INTO "TRDESCTO" ("Codigo da Empresa", "Codigo da Tabela", "Codigo do Representante", "Composicao de Dias", "Taxa de Desconto", "Taxa de Comissao Normal") VALUES ('0001', '00000', '0000', '30', 5, 2);
INSERT INTO "TRDESCTO" ("Codigo da Empresa", "Codigo da Tabela", "Codigo do Representante", "Composicao de Dias", "Taxa de Desconto", "Taxa de Comissao Normal") VALUES ('0001', '00000', '0000', '30', 10, 1);
INSERT INTO "TRDESCTO" ("Codigo da Empresa", "Codigo da Tabela", "Codigo do Representante", "Composicao de Dias", "Taxa de Desconto", "Taxa de Comissao Normal") VALUES ('0001', '00000', '0000', '30', 100, 0.5);
INSERT INTO "TRDESCTO" ("Codigo da Empresa", "Codigo da Tabela", "Codigo do Representante", "Composicao de Dias", "Taxa de Desconto", "Taxa de Comissao Normal") VALUES ('0001', '00000', '0000', '30/60', 0, 3);
INSERT INTO "TRDESCTO" ("Codigo da Empresa", "Codigo da Tabela", "Codigo do Representante", "Composicao de Dias", "Taxa de Desconto", "Taxa de Comissao Normal") VALUES ('0001', '00000', '0000', '30/60', 3, 3);
INSERT INTO "TRDESCTO" ("Codigo da Empresa", "Codigo da Tabela", "Codigo do Representante", "Composicao de Dias", "Taxa de Desconto", "Taxa de Comissao Normal") VALUES ('0001', '00000', '0000', '30/60', 5, 2);
INSERT INTO "TRDESCTO" ("Codigo da Empresa", "Codigo da Tabela", "Codigo do Representante", "Composicao de Dias", "Taxa de Desconto", "Taxa de Comissao Normal") VALUES ('0001', '00000', '0000', '30/60', 10, 1);
INSERT INTO "TRDESCTO" ("Codigo da Empresa", "Codigo da Tabela", "Codigo do Representante", "Composicao de Dias", "Taxa de Desconto", "Taxa de Comissao Normal") VALUES ('0001', '00000', '0000', '30/60', 100, 0.5);
INSERT INTO "TRDESCTO" ("Codigo da Empresa", "Codigo da Tabela", "Codigo do Representante", "Composicao de Dias", "Taxa de Desconto", "Taxa de Comissao Normal") VALUES ('0001', '00000', '0000', '30/60/90', 0, 3);
INSERT INTO "TRDESCTO" ("Codigo da Empresa", "Codigo da Tabela", "Codigo do Representante", "Composicao de Dias", "Taxa de Desconto", "Taxa de Comissao Normal") VALUES ('0001', '00000', '0000', '30/60/90', 3, 3);
INSERT INTO "TRDESCTO" ("Codigo da Empresa", "Codigo da Tabela", "Codigo do Representante", "Composicao de Dias", "Taxa de Desconto", "Taxa de Comissao Normal") VALUES ('0001', '00000', '0000', '30/60/90', 5, 2);
INSERT INTO "TRDESCTO" ("Codigo da Empresa", "Codigo da Tabela", "Codigo do Representante", "Composicao de Dias", "Taxa de Desconto", "Taxa de Comissao Normal") VALUES ('0001', '00000', '0000', '30/60/90', 10, 1);
INSERT INTO "TRDESCTO" ("Codigo da Empresa", "Codigo da Tabela", "Codigo do Representante", "Composicao de Dias", "Taxa de Desconto", "Taxa de Comissao Normal") VALUES ('0001', '00000', '0000', '30/60/90', 100, 0.5);
INSERT INTO "TRDESCTO" ("Codigo da Empresa", "Codigo da Tabela", "Codigo do Representante", "Composicao de Dias", "Taxa de Desconto", "Taxa de Comissao Normal") VALUES ('0001', '00000', '0000', '0/30', 0, 3);
INSERT INTO "TRDESCTO" ("Codigo da Empresa", "Codigo da Tabela", "Codigo do Representante", "Composicao de Dias", "Taxa de Desconto", "Taxa de Comissao Normal") VALUES ('0001', '00000', '0000', '0/30', 3, 3);
INSERT INTO "TRDESCTO" ("Codigo da Empresa", "Codigo da Tabela", "Codigo do Representante", "Composicao de Dias", "Taxa de Desconto", "Taxa de Comissao Normal") VALUES ('0001', '00000', '0000', '0/30', 5, 2);
INSERT INTO "TRDESCTO" ("Codigo da Empresa", "Codigo da Tabela", "Codigo do Representante", "Composicao de Dias", "Taxa de Desconto", "Taxa de Comissao Normal") VALUES ('0001', '00000', '0000', '0/30', 10, 1);
INSERT INTO "TRDESCTO" ("Codigo da Empresa", "Codigo da Tabela", "Codigo do Representante", "Composicao de Dias", "Taxa de Desconto", "Taxa de Comissao Normal") VALUES ('0001', '00000', '0000', '0/30', 100, 0.5);
INSERT INTO "TRDESCTO" ("Codigo da Empresa", "Codigo da Tabela", "Codigo do Representante", "Composicao de Dias", "Taxa de Desconto", "Taxa de Comissao Normal") VALUES ('0001', '00000', '0000', '28', 0, 3);
INSERT INTO "TRDESCTO" ("Codigo da Empresa", "Codigo da Tabela", "Codigo do Representante", "Composicao de Dias", "Taxa de Desconto", "Taxa de Comissao Normal") VALUES ('0001', '00000', '0000', '28', 3, 3);
INSERT INTO "TRDESCTO" ("Codigo da Empresa", "Codigo da Tabela", "Codigo do Representante", "Composicao de Dias", "Taxa de Desconto", "Taxa de Comissao Normal") VALUES ('0001', '00000', '0000', '28', 5, 2);
INSERT INTO "TRDESCTO" ("Codigo da Empresa", "Codigo da Tabela", "Codigo do Representante", "Composicao de Dias", "Taxa de Desconto", "Taxa de Comissao Normal") VALUES ('0001', '00000', '0000', '28', 10, 1);
INSERT INTO "TRDESCTO" ("Codigo da Empresa", "Codigo da Tabela", "Codigo do Representante", "Composicao de Dias", "Taxa de Desconto", "Taxa de Comissao Normal") VALUES ('0001', '00000', '0000', '28', 100, 0.5);
INSERT INTO "TRDESCTO" ("Codigo da Empresa", "Codigo da Tabela", "Codigo do Representante", "Composicao de Dias", "Taxa de Desconto", "Taxa de Comissao Normal") VALUES ('0002', '00000', '0000', '0', 0, 3);
INSERT INTO "TRDESCTO" ("Codigo da Empresa", "Codigo da Tabela", "Codigo do Representante", "Composicao de Dias", "Taxa de Desconto", "Taxa de Comissao Normal") VALUES ('0002', '00000', '0000', '30', 0, 3);
INSERT INTO "TRDESCTO" ("Codigo da Empresa", "Codigo da Tabela", "Codigo do Representante", "Composicao de Dias", "Taxa de Desconto", "Taxa de Comissao Normal") VALUES ('0002', '00000', '0000', '30', 3, 3);
INSERT INTO "TRDESCTO" ("Codigo da Empresa", "Codigo da Tabela", "Codigo do Representante", "Composicao de Dias", "Taxa de Desconto", "Taxa de Comissao Normal") VALUES ('0002', '00000', '0000', '30', 5, 2);
INSERT INTO "TRDESCTO" ("Codigo da Empresa", "Codigo da Tabela", "Codigo do Representante", "Composicao de Dias", "Taxa de Desconto", "Taxa de Comissao Normal") VALUES ('0002', '00000', '0000', '30', 10, 1);
INSERT INTO "TRDESCTO" ("Codigo da Empresa", "Codigo da Tabela", "Codigo do Representante", "Composicao de Dias", "Taxa de Desconto", "Taxa de Comissao Normal") VALUES ('0002', '00000', '0000', '30', 100, 0.5);
INSERT INTO "TRDESCTO" ("Codigo da Empresa", "Codigo da Tabela", "Codigo do Representante", "Composicao de Dias", "Taxa de Desconto", "Taxa de Comissao Normal") VALUES ('0002', '00000', '0000', '30/60', 0, 3);
INSERT INTO "TRDESCTO" ("Codigo da Empresa", "Codigo da Tabela", "Codigo do Representante", "Composicao de Dias", "Taxa de Desconto", "Taxa de Comissao Normal") VALUES ('0002', '00000', '0000', '30/60', 3, 3);
INSERT INTO "TRDESCTO" ("Codigo da Empresa", "Codigo da Tabela", "Codigo do Representante", "Composicao de Dias", "Taxa de Desconto", "Taxa de Comissao Normal") VALUES ('0002', '00000', '0000', '30/60', 5, 2);
INSERT INTO "TRDESCTO" ("Codigo da Empresa", "Codigo da Tabela", "Codigo do Representante", "Composicao de Dias", "Taxa de Desconto", "Taxa de Comissao Normal") VALUES ('0002', '00000', '0000', '30/60', 10, 1);
INSERT INTO "TRDESCTO" ("Codigo da Empresa", "Codigo da Tabela", "Codigo do Representante", "Composicao de Dias", "Taxa de Desconto", "Taxa de Comissao Normal") VALUES ('0002', '00000', '0000', '30/60', 100, 0.5);
INSERT INTO "TRDESCTO" ("Codigo da Empresa", "Codigo da Tabela", "Codigo do Representante", "Composicao de Dias", "Taxa de Desconto", "Taxa de Comissao Normal") VALUES ('0002', '00000', '0000', '30/60/90', 0, 3);
INSERT INTO "TRDESCTO" ("Codigo da Empresa", "Codigo da Tabela", "Codigo do Representante", "Composicao de Dias", "Taxa de Desconto", "Taxa de Comissao Normal") VALUES ('0002', '00000', '0000', '30/60/90', 3, 3);
INSERT INTO "TRDESCTO" ("Codigo da Empresa", "Codigo da Tabela", "Codigo do Representante", "Composicao de Dias", "Taxa de Desconto", "Taxa de Comissao Normal") VALUES ('0002', '00000', '0000', '30/60/90', 5, 2);
INSERT INTO "TRDESCTO" ("Codigo da Empresa", "Codigo da Tabela", "Codigo do Representante", "Composicao de Dias", "Taxa de Desconto", "Taxa de Comissao Normal") VALUES ('0002', '00000', '0000', '30/60/90', 10, 1);
INSERT INTO "TRDESCTO" ("Codigo da Empresa", "Codigo da Tabela", "Codigo do Representante", "Composicao de Dias", "Taxa de Desconto", "Taxa de Comissao Normal") VALUES ('0002', '00000', '0000', '30/60/90', 100, 0.5);
INSERT INTO "TRDESCTO" ("Codigo da Empresa", "Codigo da Tabela", "Codigo do Representante", "Composicao de Dias", "Taxa de Desconto", "Taxa de Comissao Normal") VALUES ('0002', '00000', '0000', '0/30', 0, 3);
INSERT INTO "TRDESCTO" ("Codigo da Empresa", "Codigo da Tabela", "Codigo do Representante", "Composicao de Dias", "Taxa de Desconto", "Taxa de Comissao Normal") VALUES ('0002', '00000', '0000', '0/30', 3, 3);
INSERT INTO "TRDESCTO" ("Codigo da Empresa", "Codigo da Tabela", "Codigo do Representante", "Composicao de Dias", "Taxa de Desconto", "Taxa de Comissao Normal") VALUES ('0002', '00000', '0000', '0/30', 5, 2);
INSERT INTO "TRDESCTO" ("Codigo da Empresa", "Codigo da Tabela", "Codigo do Representante", "Composicao de Dias", "Taxa de Desconto", "Taxa de Comissao Normal") VALUES ('0002', '00000', '0000', '0/30', 10, 1);
INSERT INTO "TRDESCTO" ("Codigo da Empresa", "Codigo da Tabela", "Codigo do Representante", "Composicao de Dias", "Taxa de Desconto", "Taxa de Comissao Normal") VALUES ('0002', '00000', '0000', '0/30', 100, 0.5);
INSERT INTO "TRDESCTO" ("Codigo da Empresa", "Codigo da Tabela", "Codigo do Representante", "Composicao de Dias", "Taxa de Desconto", "Taxa de Comissao Normal") VALUES ('0002', '00000', '0000', '28', 0, 3);
INSERT INTO "TRDESCTO" ("Codigo da Empresa", "Codigo da Tabela", "Codigo do Representante", "Composicao de Dias", "Taxa de Desconto", "Taxa de Comissao Normal") VALUES ('0002', '00000', '0000', '28', 3, 3);
INSERT INTO "TRDESCTO" ("Codigo da Empresa", "Codigo da Tabela", "Codigo do Representante", "Composicao de Dias", "Taxa de Desconto", "Taxa de Comissao Normal") VALUES ('0002', '00000', '0000', '28', 5, 2);
INSERT INTO "TRDESCTO" ("Codigo da Empresa", "Codigo da Tabela", "Codigo do Representante", "Composicao de Dias", "Taxa de Desconto", "Taxa de Comissao Normal") VALUES ('0002', '00000', '0000', '28', 10, 1);
INSERT INTO "TRDESCTO" ("Codigo da Empresa", "Codigo da Tabela", "Codigo do Representante", "Composicao de Dias", "Taxa de Desconto", "Taxa de Comissao Normal") VALUES ('0002', '00000', '0000', '28', 100, 0.5);
INSERT INTO "TRDESCTO" ("Codigo da Empresa", "Codigo da Tabela", "Codigo do Representante", "Composicao de Dias", "Taxa de Desconto", "Taxa de Comissao Normal") VALUES ('0002', '00001', '0005', '0', 0, 4);
INSERT INTO "TRDESCTO" ("Codigo da Empresa", "Codigo da Tabela", "Codigo do Representante", "Composicao de Dias", "Taxa de Desconto", "Taxa de Comissao Normal") VALUES ('0002', '00001', '0005', '0', 5, 3);
INSERT INTO "TRDESCTO" ("Codigo da Empresa", "Codigo da Tabela", "Codigo do Representante", "Composicao de Dias", "Taxa de Desconto", "Taxa de Comissao Normal") VALUES ('0002', '00001', '0005', '0', 10, 1.5);
INSERT INTO "TRDESCTO" ("Codigo da Empresa", "Codigo da Tabela", "Codigo do Representante", "Composicao de Dias", "Taxa de Desconto", "Taxa de Comissao Normal") VALUES ('0002', '00001', '0005', '30', 0, 4);
INSERT INTO "TRDESCTO" ("Codigo da Empresa", "Codigo da Tabela", "Codigo do Representante", "Composicao de Dias", "Taxa de Desconto", "Taxa de Comissao Normal") VALUES ('0002', '00001', '0005', '30', 5, 3);
INSERT INTO "TRDESCTO" ("Codigo da Empresa", "Codigo da Tabela", "Codigo do Representante", "Composicao de Dias", "Taxa de Desconto", "Taxa de Comissao Normal") VALUES ('0002', '00001', '0005', '30', 10, 1.5);
INSERT INTO "TRDESCTO" ("Codigo da Empresa", "Codigo da Tabela", "Codigo do Representante", "Composicao de Dias", "Taxa de Desconto", "Taxa de Comissao Normal") VALUES ('0002', '00001', '0005', '30/60', 0, 4);
INSERT INTO "TRDESCTO" ("Codigo da Empresa", "Codigo da Tabela", "Codigo do Representante", "Composicao de Dias", "Taxa de Desconto", "Taxa de Comissao Normal") VALUES ('0002', '00001', '0005', '30/60', 5, 3);
INSERT INTO "TRDESCTO" ("Codigo da Empresa", "Codigo da Tabela", "Codigo do Representante", "Composicao de Dias", "Taxa de Desconto", "Taxa de Comissao Normal") VALUES ('0002', '00001', '0005', '30/60', 10, 1.5);
INSERT INTO "TRDESCTO" ("Codigo da Empresa", "Codigo da Tabela", "Codigo do Representante", "Composicao de Dias", "Taxa de Desconto", "Taxa de Comissao Normal") VALUES ('0002', '00001', '0005', '30/60/90', 0, 4);
INSERT INTO "TRDESCTO" ("Codigo da Empresa", "Codigo da Tabela", "Codigo do Representante", "Composicao de Dias", "Taxa de Desconto", "Taxa de Comissao Normal") VALUES ('0002', '00001', '0005', '30/60/90', 5, 3);
INSERT INTO "TRDESCTO" ("Codigo da Empresa", "Codigo da Tabela", "Codigo do Representante", "Composicao de Dias", "Taxa de Desconto", "Taxa de Comissao Normal") VALUES ('0002', '00001', '0005', '30/60/90', 10, 1.5);
INSERT INTO "TRDESCTO" ("Codigo da Empresa", "Codigo da Tabela", "Codigo do Representante", "Composicao de Dias", "Taxa de Desconto", "Taxa de Comissao Normal") VALUES ('0002', '00001', '0005', '0/30', 0, 4);
INSERT INTO "TRDESCTO" ("Codigo da Empresa", "Codigo da Tabela", "Codigo do Representante", "Composicao de Dias", "Taxa de Desconto", "Taxa de Comissao Normal") VALUES ('0002', '00001', '0005', '0/30', 5, 3);
INSERT INTO "TRDESCTO" ("Codigo da Empresa", "Codigo da Tabela", "Codigo do Representante", "Composicao de Dias", "Taxa de Desconto", "Taxa de Comissao Normal") VALUES ('0002', '00001', '0005', '0/30', 10, 1.5);
INSERT INTO "TRDESCTO" ("Codigo da Empresa", "Codigo da Tabela", "Codigo do Representante", "Composicao de Dias", "Taxa de Desconto", "Taxa de Comissao Normal") VALUES ('0002', '00001', '0005', '28', 0, 4);
INSERT INTO "TRDESCTO" ("Codigo da Empresa", "Codigo da Tabela", "Codigo do Representante", "Composicao de Dias", "Taxa de Desconto", "Taxa de Comissao Normal") VALUES ('0002', '00001', '0005', '28', 5, 3);
INSERT INTO "TRDESCTO" ("Codigo da Empresa", "Codigo da Tabela", "Codigo do Representante", "Composicao de Dias", "Taxa de Desconto", "Taxa de Comissao Normal") VALUES ('0002', '00001', '0005', '28', 10, 1.5);

-- PEDIDOI
INSERT INTO "PEDIDOI" ("Numero do Pedido", "Item do Pedido", "Codigo do Item", "Descricao do Item", "Quantidade", "Quantidade Faturada", "Preco Unitario", "Tipo do Item", "Unidade Fiscal", "Preco Unitario Tabela", "Preco Total", "Tributacao de ICMS", "Aliquota de ICMS", "Codigo da Tabela", "Taxa Desconto Unitario", "Valor Desconto Unitario", "CFO", "Tipo Tributacao", "CSOSN") VALUES ('000104', 1, '0000000011', 'PARAFUSO AUTOATARRACHANTE 3,5X25MM', 10, 4, 12.5, 'P', 'CX', 12.5, 125, 'T', 18, '00001', 0, 0, '5102', '000', '102');
INSERT INTO "PEDIDOI" ("Numero do Pedido", "Item do Pedido", "Codigo do Item", "Descricao do Item", "Quantidade", "Quantidade Faturada", "Preco Unitario", "Tipo do Item", "Unidade Fiscal", "Preco Unitario Tabela", "Preco Total", "Tributacao de ICMS", "Aliquota de ICMS", "Codigo da Tabela", "Taxa Desconto Unitario", "Valor Desconto Unitario", "CFO", "Tipo Tributacao", "CSOSN") VALUES ('000104', 2, '0000000012', 'PARAFUSO AUTOATARRACHANTE 4,0X40MM', 2, 0, 40, 'P', 'CX', 40, 80, 'T', 18, '00001', 0, 0, '5102', '000', '102');
INSERT INTO "PEDIDOI" ("Numero do Pedido", "Item do Pedido", "Codigo do Item", "Descricao do Item", "Quantidade", "Quantidade Faturada", "Preco Unitario", "Tipo do Item", "Unidade Fiscal", "Preco Unitario Tabela", "Preco Total", "Tributacao de ICMS", "Aliquota de ICMS", "Codigo da Tabela", "Taxa Desconto Unitario", "Valor Desconto Unitario", "CFO", "Tipo Tributacao", "CSOSN") VALUES ('000103', 1, '0000000006', 'PARAFUSO PHILIPS CHIPBOARD 3,5X25MM', 10, 4, 19.66, 'P', 'CX', 19.66, 196.6, 'T', 18, '00001', 0, 0, '5117', '000', '102');
INSERT INTO "PEDIDOI" ("Numero do Pedido", "Item do Pedido", "Codigo do Item", "Descricao do Item", "Quantidade", "Quantidade Faturada", "Preco Unitario", "Tipo do Item", "Unidade Fiscal", "Preco Unitario Tabela", "Preco Total", "Tributacao de ICMS", "Aliquota de ICMS", "Codigo da Tabela", "Taxa Desconto Unitario", "Valor Desconto Unitario", "CFO", "Tipo Tributacao", "CSOSN") VALUES ('000103', 2, '0000000007', 'PARAFUSO PHILIPS CHIPBOARD 4,0X40MM', 4, 0, 31.11, 'P', 'CX', 31.11, 124.44, 'T', 18, '00001', 0, 0, '5117', '000', '102');
INSERT INTO "PEDIDOI" ("Numero do Pedido", "Item do Pedido", "Codigo do Item", "Descricao do Item", "Quantidade", "Quantidade Faturada", "Preco Unitario", "Tipo do Item", "Unidade Fiscal", "Preco Unitario Tabela", "Preco Total", "Tributacao de ICMS", "Aliquota de ICMS", "Codigo da Tabela", "Taxa Desconto Unitario", "Valor Desconto Unitario", "CFO", "Tipo Tributacao", "CSOSN") VALUES ('000103', 3, '0000000008', 'PARAFUSO PHILIPS CHIPBOARD 4,5X50MM', 2, 0, 30.56, 'P', 'CX', 30.56, 61.12, 'T', 18, '00001', 0, 0, '5117', '000', '102');

-- PEDIDOC
INSERT INTO "PEDIDOC" ("Numero do Pedido", "Codigo da Empresa", "Nome Fantasia Empresa", "Data de Emissao", "Data de Entrega", "Tipo", "Codigo", "Nome Fantasia EmitDest", "Razao Social", "Cidade", "UF", "Codigo do Representante", "Nome Fantasia Represent", "Condicao de Pagamento", "Descricao CondPagto", "Tipo de Pagamento", "Forma de Pagamento", "Codigo da Destinacao", "Descricao da Destinacao", "CFO", "Codigo da Transportadora", "Valor Mercadoria", "Valor Nota Fiscal", "Situacao do Pedido", "Codigo da Tabela", "Sistema Gerador") VALUES ('000103', '0001', 'FERRAGENS BOA VISTA', '2026-11-20', '2026-12-30', 'C', '0036', 'MARCENARIA OESTE', 'MARCENARIA OESTE MOVEIS SOB MEDIDA LTDA', 'STA BÁRBARA D''OESTE', 'SP', '0001', 'BALCAO MATRIZ', '01', 'A VISTA', 'V', 'DN', '006', 'SIMPLES REMESSA ENTR', '5117', '0004', 382.16, 382.16, 'ABERTO', '00001', 'QU');

-- FATURAC
INSERT INTO "FATURAC" ("Numero da OF", "Codigo da Empresa", "Nome Fantasia Empresa", "Data de Emissao", "Data de Saida", "Hora de Saida", "Codigo", "Tipo", "Nome Fantasia EmitDest", "Razao Social", "Endereco", "Bairro", "CEP", "Cidade", "UF", "Tipo Pessoa", "CGC", "IE", "Telefone", "Consumidor Final", "Codigo do Representante", "Nome Fantasia Represent", "Comissao do Representante", "Condicao de Pagamento", "Descricao CondPagto", "Numero de Parcelas", "Tipo de Pagamento", "Composicao de Dias", "Forma de Pagamento", "Codigo da Tabela", "Codigo da Destinacao", "Descricao da Destinacao", "CFO", "Tipo Movimento Estoque", "Atualiza Estoque", "Frete por Conta", "Valor Mercadoria", "Taxa de Desconto", "Valor do Desconto", "Valor Mercadoria Liquido", "Valor Desconto", "Valor Nota Fiscal", "Valor Mercadoria_Servico", "Frete Incluso na Nota", "Codigo_Usuario", "Data_Inclusao", "Hora_Inclusao", "Numero_Controle_Dia", "Docto Nota Gerada", "Serie Nota Gerada", "Numero Nota Gerada", "Sistema Gerador") VALUES ('000501', '0001', 'FERRAGENS BOA VISTA', date('now', 'localtime', '-3 days'), date('now', 'localtime', '-3 days'), '10:42', '0003', 'C', 'CONSTRUTOR CENTENÁRI', 'CONSTRUTORA CENTENÁRIO ENGENHARIA LTDA', 'RUA TIRADENTES, 76', 'VILA TEIXEIRA', '13.024-341', 'INDAIATUBA', 'SP', 'JURIDICA', '46.161.563/0001-62', '731.257.308.396', '(19) 3709-5904', 'N', '0001', 'BALCAO MATRIZ', 1, '04', '30/60/90 DIAS', 3, 'P', '30/60/90', 'NP', '00001', '001', 'VENDA', '5102', 'S', 'S', '1', 454.88, 2.2, 10, 444.88, 10, 444.88, 454.88, ':', '0002', date('now', 'localtime', '-3 days'), '10:42', '000001', 'ROM', 'RO', '000501', 'BA');

-- NOTAC
INSERT INTO "NOTAC" ("Codigo da Empresa", "Numero do Documento", "Serie do Documento", "Codigo do Documento", "Tipo do Documento", "Numero da OF", "Nome Fantasia Empresa", "Data de Emissao", "Data de Saida", "Hora de Saida", "Codigo", "Tipo", "Nome Fantasia EmitDest", "Razao Social", "Endereco", "Bairro", "CEP", "Cidade", "UF", "Tipo Pessoa", "CGC", "IE", "Telefone", "Consumidor Final", "Codigo do Representante", "Nome Fantasia Represent", "Comissao do Representante", "Condicao de Pagamento", "Descricao CondPagto", "Numero de Parcelas", "Tipo de Pagamento", "Composicao de Dias", "Forma de Pagamento", "Codigo da Tabela", "Codigo da Destinacao", "Descricao da Destinacao", "CFO", "Tipo Movimento Estoque", "Atualiza Estoque", "Frete por Conta", "Valor Mercadoria", "Taxa de Desconto", "Valor do Desconto", "Valor Mercadoria Liquido", "Valor Desconto", "Valor Nota Fiscal", "Valor Mercadoria_Servico", "Frete Incluso na Nota", "Codigo_Usuario", "Data_Inclusao", "Hora_Inclusao", "Numero_Controle_Dia", "Sistema Gerador") VALUES ('0001', '000501', 'RO', 'ROM', 'ROM', '000501', 'FERRAGENS BOA VISTA', date('now', 'localtime', '-3 days'), date('now', 'localtime', '-3 days'), '10:42', '0003', 'C', 'CONSTRUTOR CENTENÁRI', 'CONSTRUTORA CENTENÁRIO ENGENHARIA LTDA', 'RUA TIRADENTES, 76', 'VILA TEIXEIRA', '13.024-341', 'INDAIATUBA', 'SP', 'JURIDICA', '46.161.563/0001-62', '731.257.308.396', '(19) 3709-5904', 'N', '0001', 'BALCAO MATRIZ', 1, '04', '30/60/90 DIAS', 3, 'P', '30/60/90', 'NP', '00001', '001', 'VENDA', '5102', 'S', 'S', '1', 454.88, 2.2, 10, 444.88, 10, 444.88, 454.88, ':', '0002', date('now', 'localtime', '-3 days'), '10:42', '000001', 'BA');

-- FATURAI
INSERT INTO "FATURAI" ("Numero da OF", "Item da OF", "Tipo do Item", "Codigo do Item", "Descricao do Item", "Quantidade", "Unidade Fiscal", "Preco Unitario", "Preco Unitario Tabela", "Preco Total", "CFO", "NCM", "Tributacao de ICMS", "Aliquota de ICMS", "Codigo da Tabela", "Comissao do Item", "Taxa Desconto Unitario", "Valor Desconto Unitario") VALUES ('000501', 1, 'P', '0000000003', 'PARAFUSO SEXTAVADO 4,5X50MM', 12, 'CX', 26.51, 26.51, 318.12, '5102', '73181500', 'T', 18, '00001', 1, 0, 0);

-- NOTAI
INSERT INTO "NOTAI" ("Codigo da Empresa", "Numero do Documento", "Serie do Documento", "Item do Documento", "Tipo do Item", "Codigo do Item", "Descricao do Item", "Quantidade", "Unidade Fiscal", "Preco Unitario", "Preco Unitario Tabela", "Preco Total", "CFO", "Tributacao de ICMS", "Aliquota de ICMS", "Codigo da Tabela", "Comissao do Item", "Taxa Desconto Unitario", "Valor Desconto Unitario") VALUES ('0001', '000501', 'RO', 1, 'P', '0000000003', 'PARAFUSO SEXTAVADO 4,5X50MM', 12, 'CX', 26.51, 26.51, 318.12, '5102', 'T', 18, '00001', 1, 0, 0);

-- FATURAI
INSERT INTO "FATURAI" ("Numero da OF", "Item da OF", "Tipo do Item", "Codigo do Item", "Descricao do Item", "Quantidade", "Unidade Fiscal", "Preco Unitario", "Preco Unitario Tabela", "Preco Total", "CFO", "NCM", "Tributacao de ICMS", "Aliquota de ICMS", "Codigo da Tabela", "Comissao do Item", "Taxa Desconto Unitario", "Valor Desconto Unitario") VALUES ('000501', 2, 'P', '0000000009', 'PARAFUSO PHILIPS CHIPBOARD 5,0X60MM', 3, 'CX', 39.44, 39.44, 118.32, '5102', '73181500', 'T', 18, '00001', 1, 0, 0);

-- NOTAI
INSERT INTO "NOTAI" ("Codigo da Empresa", "Numero do Documento", "Serie do Documento", "Item do Documento", "Tipo do Item", "Codigo do Item", "Descricao do Item", "Quantidade", "Unidade Fiscal", "Preco Unitario", "Preco Unitario Tabela", "Preco Total", "CFO", "Tributacao de ICMS", "Aliquota de ICMS", "Codigo da Tabela", "Comissao do Item", "Taxa Desconto Unitario", "Valor Desconto Unitario") VALUES ('0001', '000501', 'RO', 2, 'P', '0000000009', 'PARAFUSO PHILIPS CHIPBOARD 5,0X60MM', 3, 'CX', 39.44, 39.44, 118.32, '5102', 'T', 18, '00001', 1, 0, 0);

-- FATURAI
INSERT INTO "FATURAI" ("Numero da OF", "Item da OF", "Tipo do Item", "Codigo do Item", "Descricao do Item", "Quantidade", "Unidade Fiscal", "Preco Unitario", "Preco Unitario Tabela", "Preco Total", "CFO", "NCM", "Tributacao de ICMS", "Aliquota de ICMS", "Codigo da Tabela", "Comissao do Item", "Taxa Desconto Unitario", "Valor Desconto Unitario") VALUES ('000501', 3, 'P', '0000000016', 'PREGO COM CABECA 3,5X25MM', 1, 'CX', 18.44, 18.44, 18.44, '5102', '73181500', 'T', 18, '00001', 1, 0, 0);

-- NOTAI
INSERT INTO "NOTAI" ("Codigo da Empresa", "Numero do Documento", "Serie do Documento", "Item do Documento", "Tipo do Item", "Codigo do Item", "Descricao do Item", "Quantidade", "Unidade Fiscal", "Preco Unitario", "Preco Unitario Tabela", "Preco Total", "CFO", "Tributacao de ICMS", "Aliquota de ICMS", "Codigo da Tabela", "Comissao do Item", "Taxa Desconto Unitario", "Valor Desconto Unitario") VALUES ('0001', '000501', 'RO', 3, 'P', '0000000016', 'PREGO COM CABECA 3,5X25MM', 1, 'CX', 18.44, 18.44, 18.44, '5102', 'T', 18, '00001', 1, 0, 0);

-- FATURAV
INSERT INTO "FATURAV" ("Numero da OF", "Sequencia", "Numero de Dias", "Data", "Valor", "Forma de Pagamento") VALUES ('000501', '01', 30, date('now', 'localtime', '+27 days'), 148.29, 'NP');

-- NOTAV
INSERT INTO "NOTAV" ("Codigo da Empresa", "Numero do Documento", "Serie do Documento", "Sequencia", "Numero de Dias", "Data", "Valor", "Forma de Pagamento") VALUES ('0001', '000501', 'RO', '01', 30, date('now', 'localtime', '+27 days'), 148.29, 'NP');

-- FATURAV
INSERT INTO "FATURAV" ("Numero da OF", "Sequencia", "Numero de Dias", "Data", "Valor", "Forma de Pagamento") VALUES ('000501', '02', 60, date('now', 'localtime', '+57 days'), 148.29, 'NP');

-- NOTAV
INSERT INTO "NOTAV" ("Codigo da Empresa", "Numero do Documento", "Serie do Documento", "Sequencia", "Numero de Dias", "Data", "Valor", "Forma de Pagamento") VALUES ('0001', '000501', 'RO', '02', 60, date('now', 'localtime', '+57 days'), 148.29, 'NP');

-- FATURAV
INSERT INTO "FATURAV" ("Numero da OF", "Sequencia", "Numero de Dias", "Data", "Valor", "Forma de Pagamento") VALUES ('000501', '03', 90, date('now', 'localtime', '+87 days'), 148.3, 'NP');

-- NOTAV
INSERT INTO "NOTAV" ("Codigo da Empresa", "Numero do Documento", "Serie do Documento", "Sequencia", "Numero de Dias", "Data", "Valor", "Forma de Pagamento") VALUES ('0001', '000501', 'RO', '03', 90, date('now', 'localtime', '+87 days'), 148.3, 'NP');

-- FATURAC
INSERT INTO "FATURAC" ("Numero da OF", "Codigo da Empresa", "Nome Fantasia Empresa", "Data de Emissao", "Data de Saida", "Hora de Saida", "Codigo", "Tipo", "Nome Fantasia EmitDest", "Razao Social", "Endereco", "Bairro", "CEP", "Cidade", "UF", "Tipo Pessoa", "CGC", "IE", "Telefone", "Consumidor Final", "Codigo do Representante", "Nome Fantasia Represent", "Comissao do Representante", "Condicao de Pagamento", "Descricao CondPagto", "Numero de Parcelas", "Tipo de Pagamento", "Composicao de Dias", "Forma de Pagamento", "Codigo da Tabela", "Codigo da Destinacao", "Descricao da Destinacao", "CFO", "Tipo Movimento Estoque", "Atualiza Estoque", "Frete por Conta", "Valor Mercadoria", "Taxa de Desconto", "Valor do Desconto", "Valor Mercadoria Liquido", "Valor Desconto", "Valor Nota Fiscal", "Valor Mercadoria_Servico", "Frete Incluso na Nota", "Codigo_Usuario", "Data_Inclusao", "Hora_Inclusao", "Numero_Controle_Dia", "Docto Nota Gerada", "Serie Nota Gerada", "Numero Nota Gerada", "Sistema Gerador") VALUES ('000502', '0001', 'FERRAGENS BOA VISTA', date('now', 'localtime', '-3 days'), date('now', 'localtime', '-3 days'), '10:42', '0014', 'C', 'MARCOS DIAS', 'MARCOS DIAS PEREIRA', 'RUA MAJOR SOLON, 1526', 'CAMBUÍ', '13.017-053', 'VINHEDO', 'SP', 'FISICA', '561.775.271-59', 'ISENTO', '(19) 3573-3353', 'S', '0001', 'BALCAO MATRIZ', 1, '01', 'A VISTA', 0, 'V', '0', 'DN', '00001', '001', 'VENDA', '5102', 'S', 'S', '1', 186.06, 0, 0, 186.06, 0, 186.06, 186.06, ':', '0002', date('now', 'localtime', '-3 days'), '10:42', '000001', 'ROM', 'RO', '000502', 'BA');

-- NOTAC
INSERT INTO "NOTAC" ("Codigo da Empresa", "Numero do Documento", "Serie do Documento", "Codigo do Documento", "Tipo do Documento", "Numero da OF", "Nome Fantasia Empresa", "Data de Emissao", "Data de Saida", "Hora de Saida", "Codigo", "Tipo", "Nome Fantasia EmitDest", "Razao Social", "Endereco", "Bairro", "CEP", "Cidade", "UF", "Tipo Pessoa", "CGC", "IE", "Telefone", "Consumidor Final", "Codigo do Representante", "Nome Fantasia Represent", "Comissao do Representante", "Condicao de Pagamento", "Descricao CondPagto", "Numero de Parcelas", "Tipo de Pagamento", "Composicao de Dias", "Forma de Pagamento", "Codigo da Tabela", "Codigo da Destinacao", "Descricao da Destinacao", "CFO", "Tipo Movimento Estoque", "Atualiza Estoque", "Frete por Conta", "Valor Mercadoria", "Taxa de Desconto", "Valor do Desconto", "Valor Mercadoria Liquido", "Valor Desconto", "Valor Nota Fiscal", "Valor Mercadoria_Servico", "Frete Incluso na Nota", "Codigo_Usuario", "Data_Inclusao", "Hora_Inclusao", "Numero_Controle_Dia", "Sistema Gerador") VALUES ('0001', '000502', 'RO', 'ROM', 'ROM', '000502', 'FERRAGENS BOA VISTA', date('now', 'localtime', '-3 days'), date('now', 'localtime', '-3 days'), '10:42', '0014', 'C', 'MARCOS DIAS', 'MARCOS DIAS PEREIRA', 'RUA MAJOR SOLON, 1526', 'CAMBUÍ', '13.017-053', 'VINHEDO', 'SP', 'FISICA', '561.775.271-59', 'ISENTO', '(19) 3573-3353', 'S', '0001', 'BALCAO MATRIZ', 1, '01', 'A VISTA', 0, 'V', '0', 'DN', '00001', '001', 'VENDA', '5102', 'S', 'S', '1', 186.06, 0, 0, 186.06, 0, 186.06, 186.06, ':', '0002', date('now', 'localtime', '-3 days'), '10:42', '000001', 'BA');

-- FATURAI
INSERT INTO "FATURAI" ("Numero da OF", "Item da OF", "Tipo do Item", "Codigo do Item", "Descricao do Item", "Quantidade", "Unidade Fiscal", "Preco Unitario", "Preco Unitario Tabela", "Preco Total", "CFO", "NCM", "Tributacao de ICMS", "Aliquota de ICMS", "Codigo da Tabela", "Comissao do Item", "Taxa Desconto Unitario", "Valor Desconto Unitario") VALUES ('000502', 1, 'P', '0000000005', 'PARAFUSO SEXTAVADO 6,0X70MM', 2, 'CX', 51.28, 51.28, 102.56, '5102', '73181500', 'T', 18, '00001', 1, 0, 0);

-- NOTAI
INSERT INTO "NOTAI" ("Codigo da Empresa", "Numero do Documento", "Serie do Documento", "Item do Documento", "Tipo do Item", "Codigo do Item", "Descricao do Item", "Quantidade", "Unidade Fiscal", "Preco Unitario", "Preco Unitario Tabela", "Preco Total", "CFO", "Tributacao de ICMS", "Aliquota de ICMS", "Codigo da Tabela", "Comissao do Item", "Taxa Desconto Unitario", "Valor Desconto Unitario") VALUES ('0001', '000502', 'RO', 1, 'P', '0000000005', 'PARAFUSO SEXTAVADO 6,0X70MM', 2, 'CX', 51.28, 51.28, 102.56, '5102', 'T', 18, '00001', 1, 0, 0);

-- FATURAI
INSERT INTO "FATURAI" ("Numero da OF", "Item da OF", "Tipo do Item", "Codigo do Item", "Descricao do Item", "Quantidade", "Unidade Fiscal", "Preco Unitario", "Preco Unitario Tabela", "Preco Total", "CFO", "NCM", "Tributacao de ICMS", "Aliquota de ICMS", "Codigo da Tabela", "Comissao do Item", "Taxa Desconto Unitario", "Valor Desconto Unitario") VALUES ('000502', 2, 'P', '0000000021', 'BUCHA DE NYLON 3,5X25MM', 5, 'CX', 16.7, 16.7, 83.5, '5102', '73181500', 'T', 18, '00001', 1, 0, 0);

-- NOTAI
INSERT INTO "NOTAI" ("Codigo da Empresa", "Numero do Documento", "Serie do Documento", "Item do Documento", "Tipo do Item", "Codigo do Item", "Descricao do Item", "Quantidade", "Unidade Fiscal", "Preco Unitario", "Preco Unitario Tabela", "Preco Total", "CFO", "Tributacao de ICMS", "Aliquota de ICMS", "Codigo da Tabela", "Comissao do Item", "Taxa Desconto Unitario", "Valor Desconto Unitario") VALUES ('0001', '000502', 'RO', 2, 'P', '0000000021', 'BUCHA DE NYLON 3,5X25MM', 5, 'CX', 16.7, 16.7, 83.5, '5102', 'T', 18, '00001', 1, 0, 0);

-- FATURAV
INSERT INTO "FATURAV" ("Numero da OF", "Sequencia", "Numero de Dias", "Data", "Valor", "Forma de Pagamento") VALUES ('000502', '01', 0, date('now', 'localtime', '-3 days'), 186.06, 'DN');

-- NOTAV
INSERT INTO "NOTAV" ("Codigo da Empresa", "Numero do Documento", "Serie do Documento", "Sequencia", "Numero de Dias", "Data", "Valor", "Forma de Pagamento") VALUES ('0001', '000502', 'RO', '01', 0, date('now', 'localtime', '-3 days'), 186.06, 'DN');
