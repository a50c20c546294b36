-- Quintor upgrade: rebuilds the sales-rule tables VEN_VEN_REGC (allowed delivery months) and
-- VEN_VEN_REGD (allowed colours) with the rule code CODIGO_DA_REGRA.
--
-- Run by the start-up when VEN_VEN_REGC has no CODIGO_DA_REGRA. The rules come from the head
-- office with every import, so both tables are rebuilt empty. Safe on any older shape of the
-- tables and on a database without them.

-- VEN_VEN_REGC: sales rules (allowed delivery months)
RECREATE TABLE VEN_VEN_REGC (
    ID                 INTEGER NOT NULL,
    CODIGO_DA_REGRA    VARCHAR(6),
    DESCRICAO_DA_REGRA VARCHAR(40),
    INATIVO            VARCHAR(1),
    MES1               VARCHAR(1),
    MES2               VARCHAR(1),
    MES3               VARCHAR(1),
    MES4               VARCHAR(1),
    MES5               VARCHAR(1),
    MES6               VARCHAR(1),
    MES7               VARCHAR(1),
    MES8               VARCHAR(1),
    MES9               VARCHAR(1),
    MES10              VARCHAR(1),
    MES11              VARCHAR(1),
    MES12              VARCHAR(1),
    CONSTRAINT PK_VEN_VEN_REGC PRIMARY KEY (ID)
);

CREATE OR ALTER SEQUENCE GEN_VEN_REGRAC_ID START WITH 0;

CREATE INDEX IDX_VEN_VEN_REGC_REGRA ON VEN_VEN_REGC (CODIGO_DA_REGRA);

SET TERM ^ ;
CREATE OR ALTER TRIGGER VEN_VEN_REGC_BI FOR VEN_VEN_REGC
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.ID IS NULL) THEN
        NEW.ID = NEXT VALUE FOR GEN_VEN_REGRAC_ID;
END^
SET TERM ; ^

-- VEN_VEN_REGD: sales-rule details (allowed colours)
RECREATE TABLE VEN_VEN_REGD (
    ID                   INTEGER NOT NULL,
    CODIGO_DA_REGRA      VARCHAR(6),
    CODIGO_DA_COR_TECIDO VARCHAR(4),
    CONSTRAINT PK_VEN_VEN_REGD PRIMARY KEY (ID)
);

CREATE OR ALTER SEQUENCE GEN_VEN_VEN_REGD_ID START WITH 0;

CREATE INDEX IDX_VEN_VEN_REGD_REGRA ON VEN_VEN_REGD (CODIGO_DA_REGRA, CODIGO_DA_COR_TECIDO);

SET TERM ^ ;
CREATE OR ALTER TRIGGER VEN_VEN_REGD_BI FOR VEN_VEN_REGD
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.ID IS NULL) THEN
        NEW.ID = NEXT VALUE FOR GEN_VEN_VEN_REGD_ID;
END^
SET TERM ; ^
