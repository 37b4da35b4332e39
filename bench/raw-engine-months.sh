#!/usr/bin/env bash
# The engine's own speed for what BM_CreateAndComputeYear does through the program: 200 employments
# with 8 templates each, 12 months each, every month as one commit with the program's statements: the
# month row on the employment's terms, its state, the templates copied, the month read with its
# employee (withholding-tax mode included), the year's ceilings and employer rates, the sums of the
# earlier months and its lines, the month's bases, tax and employer columns written, the five amounts
# that change written in one statement. Sent by isql on a database made by the program's creation path.
# Prints the wall and processor time per month; bench_PayrollBench runs it after the program's year.
# Usage: bench/raw-engine-months.sh [BUILD_DIR]   (default build/)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin=$(cd "${1:-$root/build}/bin" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/raw-engine-months.XXXXXX")
trap 'rm -rf "$work"' EXIT
export FIREBIRD_LOCK="$work/lock" FIREBIRD_TMP="$work/lock"
mkdir -p "$work/root" "$work/lock"
QT_QPA_PLATFORM=offscreen "$bin/lohnprogramm" --data-root "$work/root" --program-dir "$bin" --init-database \
    >"$work/init.log" 2>&1 || { cat "$work/init.log" >&2; exit 1; }
db="$work/root/MAROLIND.FDB"
isql=$(command -v isql-fb || command -v isql)

articles=(1 2 3 5 7 13 16 21)
states=(JAN FEB MRZ APR MAI JUN JUL AUG SPT OKT NOV DEZ)
{
    echo "SET AUTODDL OFF;"
    for i in $(seq 1 200); do
        id=$((1000 + i))
        echo "INSERT INTO MITARBEITER (MITARBEITER_ID, MITNAME1, MITANSCHRIFT, MITEINTRITT) VALUES ($id, 'M$i', 'Herr', '2000-01-01');"
        for a in "${articles[@]}"; do
            echo "INSERT INTO ABZUGVORLAGE (MITARBEITERID, LOHNARTIKELID, LOHNART, ART, PROZENT, BETRAG, AHVPFLICHT, UVGPFLICHT, PRINTSORT) SELECT $id, LOHNARTIKEL_ID, LOHNART, ART, CASE WHEN PROZENT > 0 THEN PROZENT ELSE 0 END, CASE WHEN PROZENT > 0 THEN 0 ELSE 120 END, AHVPFLICHT, UVGPFLICHT, SORT FROM LOHNARTIKEL WHERE LOHNARTIKEL_ID = $a;"
        done
        echo "INSERT INTO ANSTELLUNG (ANSTELLUNG_ID, MITARBEITERID, YAER, ABRECHNUNGSEINHEIT, LOHNEINHEIT, GRUNDLOHN, FERIENANSPRUCH) VALUES ($id, $id, '2026', 'Monatslohn', $((4000 + i * 7)).35, 0, 20);"
    done
    echo "COMMIT;"
} >"$work/setup.sql"
{
    echo "SET AUTODDL OFF;"
    terms="FROM ANSTELLUNG WHERE ANSTELLUNG_ID"
    # The year's employer rates and the month's employer amounts, as the program reads and writes them.
    rates="S.AGAHVSATZ, S.AGALVSATZ, S.AGFAKSATZ, S.AGVKSATZ, S.AGBUSATZ, S.AGKTGSATZ, S.AGBVGFAKTOR"
    employer="B.AGAHV, B.AGALV, B.AGFAK, B.AGVK, B.AGBU, B.AGKTG, B.AGBVG"
    for i in $(seq 1 200); do
        id=$((1000 + i))
        for c in $(seq 1 12); do
            basis="(SELECT BASIS_ID FROM BASIS WHERE ANSTELLUNGID = $id AND MONATSCODE = $c)"
            hourly="(SELECT CASE WHEN TRIM(ABRECHNUNGSEINHEIT) = 'Stundenlohn' THEN 0 ELSE LOHNEINHEIT END $terms = $id)"
            echo "INSERT INTO BASIS (ANSTELLUNGID, YAER, DATUM, MONAT, MONATSCODE, STATUS, MONATSLOHN, AHVBASIS, UVGBASIS, FREIGRENZE, GRUNDLOHN, MONATSABRECHNUNG, STDZUSCHLAGSUMME, STDZULAGEN) VALUES ($id, COALESCE('2026', (SELECT YAER $terms = $id)), CURRENT_DATE, '${states[c - 1]}', $c, '1', $hourly, $hourly, $hourly, (SELECT M.MITRENTNER FROM ANSTELLUNG A JOIN MITARBEITER M ON M.MITARBEITER_ID = A.MITARBEITERID WHERE A.ANSTELLUNG_ID = $id), (SELECT GRUNDLOHN $terms = $id), (SELECT ABRECHNUNGSEINHEIT $terms = $id), (SELECT CASE WHEN TRIM(ABRECHNUNGSEINHEIT) = 'Stundenlohn' THEN GRUNDLOHN ELSE NULL END $terms = $id), 'Falsch') RETURNING BASIS_ID;"
            echo "UPDATE ANSTELLUNG SET ${states[c - 1]} = 1 WHERE ANSTELLUNG_ID = $id RETURNING ANSTELLUNG_ID;"
            echo "INSERT INTO ABZUG (ANSTELLUNGID, BASISID, MONATSCODE, DATUM, LOHNARTIKELID, PRINTSORT, LOHNART, ART, PROZENT, BETRAG, AHVPFLICHT, UVGPFLICHT) SELECT $id, $basis, $c, CURRENT_DATE, LOHNARTIKELID, PRINTSORT, LOHNART, ART, PROZENT, BETRAG, AHVPFLICHT, UVGPFLICHT FROM ABZUGVORLAGE WHERE MITARBEITERID = (SELECT MITARBEITERID $terms = $id) ORDER BY ABZUGVORLAGE_ID;"
            echo "SELECT B.BASIS_ID, B.MONAT, B.STATUS, B.MONATSABRECHNUNG, B.FREIGRENZE, B.STDZULAGEN, B.GRUNDLOHN, B.STDZUSCHLAGSUMME, B.MONATSLOHN, B.AHVBASIS, B.UVGBASIS, B.ALVBASIS, B.NBUVBASIS, B.AUSSUMME, B.YAER, A.MITARBEITERID, A.YAER, A.OHNEFREIBETRAG, A.AGBVGFIX, M.MITANSCHRIFT, M.MITFREIGRENZE, M.MITRENTNER, M.MITGEBURTSDATUM, M.MITEINTRITT, M.MITAUSTRITT, E.N, E.AHV, E.UVG, E.ALV, E.NBUV, E.FIRSTMONTH, B.QSTKANTON, B.QSTCODE, B.QSTGEMEINDE, B.QSTBASIS, B.QSTSATZBESTIMMEND, B.QSTSATZ, B.QSTGUELTIGAB, B.QSTIMPORTIERT, S.ALVHOECHSTLOHN, S.UVGHOECHSTLOHN, $rates, $employer, M.MITNAME1, M.MITQSTMODUS, M.MITQSTKANTON, M.MITQSTCODE, M.MITQSTGEMEINDE, L.ABZUG_ID, L.LOHNARTIKELID, L.ART, L.AHVPFLICHT, L.UVGPFLICHT, L.PRINTSORT, L.BEMERKUNGEN, L.PROZENT, L.BETRAG FROM BASIS B JOIN ANSTELLUNG A ON A.ANSTELLUNG_ID = B.ANSTELLUNGID LEFT JOIN MITARBEITER M ON M.MITARBEITER_ID = A.MITARBEITERID CROSS JOIN (SELECT COUNT(*) AS N, SUM(AHVBASIS) AS AHV, SUM(UVGBASIS) AS UVG, SUM(COALESCE(ALVBASIS, AHVBASIS)) AS ALV, SUM(COALESCE(NBUVBASIS, UVGBASIS)) AS NBUV, MIN(MONATSCODE) AS FIRSTMONTH FROM BASIS WHERE ANSTELLUNGID = $id AND MONATSCODE < $c) E LEFT JOIN (SELECT FIRST 1 ALVHOECHSTLOHN, UVGHOECHSTLOHN, ${rates//S./} FROM APPSETTINGS ORDER BY APPSETTINGS_ID) S ON 1 = 1 LEFT JOIN ABZUG L ON L.BASISID = B.BASIS_ID WHERE B.ANSTELLUNGID = $id AND B.MONATSCODE = $c ORDER BY L.LOHNARTIKELID, L.ABZUG_ID;"
            echo "UPDATE BASIS SET AHVBASIS = 4500, UVGBASIS = 4500, ALVBASIS = 4500, NBUVBASIS = 4500, FREIGRENZE = NULL, QSTKANTON = NULL, QSTCODE = NULL, QSTGEMEINDE = NULL, QSTBASIS = NULL, QSTSATZBESTIMMEND = NULL, QSTSATZ = NULL, QSTGUELTIGAB = NULL, QSTIMPORTIERT = NULL, AGAHV = 238.5, AGALV = 49.5, AGFAK = 90, AGVK = 9, AGBU = 45, AGKTG = 22.5, AGBVG = 0 WHERE BASIS_ID = $basis;"
            echo "UPDATE ABZUG SET BETRAG = CASE LOHNARTIKELID WHEN 1 THEN -11.5 WHEN 2 THEN -21.5 WHEN 3 THEN -31.5 WHEN 16 THEN -161.5 WHEN 21 THEN -211.5 END WHERE BASISID = $basis AND LOHNARTIKELID IN (1, 2, 3, 16, 21);"
            echo "COMMIT;"
        done
    done
} >"$work/months.sql"
"$isql" -q -user SYSDBA "$db" -i "$work/setup.sql"
TIMEFORMAT='%R %U %S'
times=$({ time "$isql" -q -user SYSDBA "$db" -i "$work/months.sql" >/dev/null; } 2>&1 | tail -1)
read -r wall user sys <<<"$times"
awk -v w="$wall" -v u="$user" -v s="$sys" \
    'BEGIN { printf "raw engine: %.2f ms per month wall, %.2f ms processor (2400 months)\n", w * 1000 / 2400, (u + s) * 1000 / 2400 }'
