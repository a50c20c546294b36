-- Quintor demo: back to the plain installation (undoes DEMO-7323.sql).
-- Copy this file to Dados/DATAM.sql beside the program; the next start applies it once.
DELETE FROM CAD_SYSTABLE;
