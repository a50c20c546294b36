-- Quintor upgrade: rebuilds VEN_PEDLOTE, the monthly delivery lots of an order, with the order
-- number that links each lot to its order (and the days composition in its place).
--
-- Run by the start-up when VEN_PEDLOTE has no NUMERO_DO_PEDIDO. Lots stored without an order
-- number belong to no order, so the table is rebuilt empty. Safe on any older shape of the
-- table and on a database without it.

-- VEN_PEDLOTE: monthly delivery lots of an order
RECREATE TABLE VEN_PEDLOTE (
    ID                    INTEGER NOT NULL,
    NUMERO_DO_PEDIDO      VARCHAR(6),
    MES                   VARCHAR(2),
    NOME_MES              VARCHAR(9),
    VALOR_MES             NUMERIC(15,4),
    NUMERO_DE_PARCELAS    INTEGER,
    VALOR_PARCELA         NUMERIC(15,4),
    CONDICAO_DE_PAGAMENTO VARCHAR(2),
    DESCRICAO_CONDPAGTO   VARCHAR(20),
    COMPOSICAO_DE_DIAS    VARCHAR(50),
    FORMPAGTO             VARCHAR(1),
    DESCRICAO_FORMPAGTO   VARCHAR(10),
    HABILITADO            VARCHAR(1),
    CONSTRAINT PK_VEN_PEDLOTE PRIMARY KEY (ID)
);

CREATE OR ALTER SEQUENCE GEN_VEN_PEDLOTE_ID START WITH 0;

CREATE INDEX IDX_VEN_PEDLOTE_PEDIDO ON VEN_PEDLOTE (NUMERO_DO_PEDIDO, MES);

SET TERM ^ ;
CREATE OR ALTER TRIGGER VEN_PEDLOTE_BI FOR VEN_PEDLOTE
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.ID IS NULL) THEN
        NEW.ID = NEXT VALUE FOR GEN_VEN_PEDLOTE_ID;
END^
SET TERM ; ^
