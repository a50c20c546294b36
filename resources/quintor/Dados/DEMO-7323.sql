-- Quintor demo: installation 7323 (monthly delivery lots at the order's finish, no instalments).
-- Copy this file to Dados/DATAM.sql beside the program; the next start applies it once.
-- Way back: copy DEMO-7323-volta.sql the same way (or delete the installation record).
UPDATE OR INSERT INTO CAD_SYSTABLE (ID, CODIGO_DO_CLIENTE) VALUES (1, '7323') MATCHING (ID);
