<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_CH" sourcelanguage="de_CH">
<context>
    <name>Declarations</name>
    <message>
        <source>Akontozahlung </source>
        <translation>Acompte </translation>
    </message>
    <message>
        <source>AHV-Abrechnung </source>
        <translation>Décompte AVS </translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Poste</translation>
    </message>
    <message>
        <source>Lohnsumme</source>
        <translation>Masse salariale</translation>
    </message>
    <message>
        <source>Arbeitnehmer</source>
        <translation>Employé</translation>
    </message>
    <message>
        <source>Arbeitgeber</source>
        <translation>Employeur</translation>
    </message>
    <message>
        <source>Betrag</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>AHV/IV/EO</source>
        <translation>AVS/AI/APG</translation>
    </message>
    <message>
        <source>ALV</source>
        <translation>AC</translation>
    </message>
    <message>
        <source>FAK</source>
        <translation>CAF</translation>
    </message>
    <message>
        <source>Verwaltungskosten</source>
        <translation>Frais d&apos;administration</translation>
    </message>
    <message>
        <source>Beiträge total</source>
        <translation>Total des cotisations</translation>
    </message>
    <message>
        <source>Guthaben</source>
        <translation>Avoir</translation>
    </message>
    <message>
        <source>Saldo zu bezahlen</source>
        <translation>Solde à payer</translation>
    </message>
    <message>
        <source>Hinweis: %1: %2 erfasst, aber nie gedruckt – fehlt in den Jahresmeldungen</source>
        <translation>Remarque : %1 : %2 saisi mais jamais imprimé – manque dans les déclarations annuelles</translation>
    </message>
    <message>
        <source>AHV-Lohnbescheinigung </source>
        <translation>Attestation des salaires AVS </translation>
    </message>
    <message>
        <source>AHV-Nr</source>
        <translation>No AVS</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Geburtsdatum</source>
        <translation>Date de naissance</translation>
    </message>
    <message>
        <source>Von</source>
        <translation>Du</translation>
    </message>
    <message>
        <source>Bis</source>
        <translation>Au</translation>
    </message>
    <message>
        <source>AHV-Lohn</source>
        <translation>Salaire AVS</translation>
    </message>
    <message>
        <source>ALV-Lohn</source>
        <translation>Salaire AC</translation>
    </message>
    <message>
        <source>Rentner</source>
        <translation>Rentier</translation>
    </message>
    <message>
        <source>UVG-Lohnsummen </source>
        <translation>Sommes des salaires LAA </translation>
    </message>
    <message>
        <source>UVG-Lohn</source>
        <translation>Salaire LAA</translation>
    </message>
    <message>
        <source>bis Höchstlohn</source>
        <translation>jusqu&apos;au salaire max.</translation>
    </message>
    <message>
        <source>über Höchstlohn</source>
        <translation>au-delà du salaire max.</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Quellensteuer </source>
        <translation>Impôt à la source </translation>
    </message>
    <message>
        <source>Monat</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Bruttolohn</source>
        <translation>Salaire brut</translation>
    </message>
    <message>
        <source>Quellensteuer</source>
        <translation>Impôt à la source</translation>
    </message>
    <message>
        <source>Kanton</source>
        <translation>Canton</translation>
    </message>
    <message>
        <source>Tarif</source>
        <translation>Barème</translation>
    </message>
    <message>
        <source>Satz</source>
        <translation>Taux</translation>
    </message>
    <message>
        <source>Hinweis: %1: keine AHV-Nummer erfasst</source>
        <translation>Remarque : %1 : aucun numéro AVS saisi</translation>
    </message>
    <message>
        <source>Hinweis: %1: AHV-Nummer &quot;%2&quot; ist nicht in der Form 756.xxxx.xxxx.xx</source>
        <translation>Remarque : %1 : le numéro AVS &quot;%2&quot; n&apos;a pas la forme 756.xxxx.xxxx.xx</translation>
    </message>
    <message>
        <source>Hinweis: %1: AHV-Nummer %2 hat eine falsche Prüfziffer</source>
        <translation>Remarque : %1 : le numéro AVS %2 a un chiffre de contrôle erroné</translation>
    </message>
    <message>
        <source>Hinweis: AHV-Nummer %1 ist bei mehreren Mitarbeitern erfasst: %2</source>
        <translation>Remarque : le numéro AVS %1 est saisi pour plusieurs employés : %2</translation>
    </message>
    <message>
        <source>Hinweis: AHV-Lohn-Total %1 weicht um %2 vom AHV-Basis-Total der Firmen-Lohnkonten %3 ab</source>
        <translation>Remarque : le total des salaires AVS %1 diffère de %2 du total de la base AVS des comptes de salaire de l&apos;entreprise %3</translation>
    </message>
    <message>
        <source>Hinweis: AHV-Lohn der AHV-Abrechnung %1 weicht um %2 vom AHV-Lohn-Total der AHV-Lohnbescheinigung %3 ab</source>
        <translation>Remarque : le salaire AVS du décompte AVS %1 diffère de %2 du total des salaires AVS de l&apos;attestation des salaires AVS %3</translation>
    </message>
    <message>
        <source>Hinweis: Der FAK-Beitragssatz des Arbeitgebers ist 0 – bitte den Satz der Familienausgleichskasse bei den Arbeitgeberbeiträgen erfassen</source>
        <translation>Remarque : le taux de cotisation CAF de l&apos;employeur est 0 – veuillez saisir le taux de la caisse d&apos;allocations familiales dans les cotisations de l&apos;employeur</translation>
    </message>
    <message>
        <source>Hinweis: keine Abweichungen</source>
        <translation>Remarque : aucune différence</translation>
    </message>
    <message>
        <source>FEHLER: Jahresmeldungen: </source>
        <translation>ERREUR : Déclarations annuelles : </translation>
    </message>
    <message>
        <source>Keine Daten zum Auswerten vorhanden!</source>
        <translation>Aucune donnée à évaluer !</translation>
    </message>
    <message>
        <source>Gemeinde</source>
        <translation>Commune</translation>
    </message>
    <message>
        <source>Eintritt</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Austritt</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Satzbestimmend</source>
        <translation>Déterminant le taux</translation>
    </message>
    <message>
        <source>Bezugsprovision</source>
        <translation>Commission de perception</translation>
    </message>
    <message>
        <source>Abzuliefern</source>
        <translation>À verser</translation>
    </message>
</context>
<context>
    <name>DocumentMonths</name>
    <message>
        <source>JANUAR</source>
        <translation>janvier</translation>
    </message>
    <message>
        <source>FEBRUAR</source>
        <translation>février</translation>
    </message>
    <message>
        <source>MÄRZ</source>
        <translation>mars</translation>
    </message>
    <message>
        <source>APRIL</source>
        <translation>avril</translation>
    </message>
    <message>
        <source>MAI</source>
        <translation>mai</translation>
    </message>
    <message>
        <source>JUNI</source>
        <translation>juin</translation>
    </message>
    <message>
        <source>JULI</source>
        <translation>juillet</translation>
    </message>
    <message>
        <source>AUGUST</source>
        <translation>août</translation>
    </message>
    <message>
        <source>SEPTEMBER</source>
        <translation>septembre</translation>
    </message>
    <message>
        <source>OKTOBER</source>
        <translation>octobre</translation>
    </message>
    <message>
        <source>NOVEMBER</source>
        <translation>novembre</translation>
    </message>
    <message>
        <source>DEZEMBER</source>
        <translation>décembre</translation>
    </message>
</context>
<context>
    <name>DocumentOutput</name>
    <message>
        <source>Es ist kein PDF-Verzeichnis eingestellt.</source>
        <translation>Aucun dossier PDF n&apos;est défini.</translation>
    </message>
    <message>
        <source>Der Dateiname &quot;%1&quot; ist ungültig.</source>
        <translation>Le nom de fichier &quot;%1&quot; n&apos;est pas valable.</translation>
    </message>
    <message>
        <source>Es ist kein Standarddrucker eingerichtet!</source>
        <translation>Aucune imprimante par défaut n&apos;est configurée !</translation>
    </message>
    <message>
        <source>FEHLER: </source>
        <translation>ERREUR : </translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; konnte nicht geschrieben werden: %2</source>
        <translation>Le fichier &quot;%1&quot; n&apos;a pas pu être écrit : %2</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; wurde gespeichert.</source>
        <translation>Le fichier &quot;%1&quot; a été enregistré.</translation>
    </message>
</context>
<context>
    <name>Lists</name>
    <message>
        <source>Keine Mitarbeiter vorhanden!</source>
        <translation>Aucun employé disponible !</translation>
    </message>
    <message>
        <source>Mitarbeiterliste </source>
        <translation>Liste des employés </translation>
    </message>
    <message>
        <source>Keine Lohnliste vorhanden!</source>
        <translation>Aucune liste des salaires disponible !</translation>
    </message>
    <message>
        <source>Lohnliste </source>
        <translation>Liste des salaires </translation>
    </message>
</context>
<context>
    <name>PayrollJournal</name>
    <message>
        <source>AG AHV/IV/EO</source>
        <translation>Empl. AVS/AI/APG</translation>
    </message>
    <message>
        <source>AG ALV</source>
        <translation>Empl. AC</translation>
    </message>
    <message>
        <source>AG FAK</source>
        <translation>Empl. CAF</translation>
    </message>
    <message>
        <source>AG Verwaltungskosten</source>
        <translation>Empl. frais d&apos;adm.</translation>
    </message>
    <message>
        <source>AG BU</source>
        <translation>Empl. AAP</translation>
    </message>
    <message>
        <source>AG KTG</source>
        <translation>Empl. IJM</translation>
    </message>
    <message>
        <source>AG BVG</source>
        <translation>Empl. LPP</translation>
    </message>
    <message>
        <source>Lohnjournal %1 %2</source>
        <translation>Journal des salaires %1 %2</translation>
    </message>
    <message>
        <source>Lohnjournal </source>
        <translation>Journal des salaires </translation>
    </message>
    <message>
        <source>Auszahlung</source>
        <translation>Versement</translation>
    </message>
    <message>
        <source>Nettolohn</source>
        <translation>Salaire net</translation>
    </message>
    <message>
        <source>Bruttolohn</source>
        <translation>Salaire brut</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>FEHLER: Lohnjournal: </source>
        <translation>ERREUR : Journal des salaires : </translation>
    </message>
    <message>
        <source>Keine Daten zum Auswerten vorhanden!</source>
        <translation>Aucune donnée à évaluer !</translation>
    </message>
    <message>
        <source>FEHLER: </source>
        <translation>ERREUR : </translation>
    </message>
</context>
<context>
    <name>PayslipPrint</name>
    <message>
        <source>AHV/ALV/UVG Rentner-Freibetrag</source>
        <translation>Franchise rentier AVS/AC/LAA</translation>
    </message>
    <message>
        <source>Lohnabrechnung </source>
        <translation>Décompte de salaire </translation>
    </message>
    <message>
        <source>Personal-Nr.</source>
        <translation>No personnel</translation>
    </message>
    <message>
        <source>AHV-Nr.</source>
        <translation>No AVS</translation>
    </message>
    <message>
        <source>Angestellt seit:</source>
        <translation>Employé depuis :</translation>
    </message>
    <message>
        <source>Anstellung</source>
        <translation>Emploi</translation>
    </message>
    <message>
        <source>Beschäftigung</source>
        <translation>Occupation</translation>
    </message>
    <message>
        <source>Barzahlung oder keine Angaben!</source>
        <translation>Paiement en espèces ou aucune indication !</translation>
    </message>
    <message>
        <source>
Die Lohnabrechnung wurde nicht gespeichert und bleibt offen.</source>
        <translation>
Le décompte de salaire n&apos;a pas été enregistré et reste ouvert.</translation>
    </message>
    <message>
        <source>Die JPEG-Grafikdatei (*.jpeg) ist nicht gespeichert, Speichern oder Abbrechen!</source>
        <translation>Le fichier image JPEG (*.jpeg) n&apos;est pas enregistré, Enregistrer ou Annuler !</translation>
    </message>
    <message>
        <source>Die Scalable Vector Graphics (*.svg) ist nicht gespeichert, Speichern oder Abbrechen!</source>
        <translation>Le graphique vectoriel (*.svg) n&apos;est pas enregistré, Enregistrer ou Annuler !</translation>
    </message>
    <message>
        <source>Bitte die Lohnverwaltung öffnen und den gewünschten Lohnempfänger auswählen!</source>
        <translation>Veuillez ouvrir la gestion des salaires et choisir le bénéficiaire souhaité !</translation>
    </message>
    <message>
        <source>Lohnabrechnung kann nicht gedruckt werden!</source>
        <translation>Le décompte de salaire ne peut pas être imprimé !</translation>
    </message>
    <message>
        <source>Es sind noch keine Stunden erfasst worden!</source>
        <translation>Aucune heure n&apos;a encore été saisie !</translation>
    </message>
    <message>
        <source>Telefon der Firma hat noch keinen Eintrag, bitte zuerst ergänzen!</source>
        <translation>Le téléphone de l&apos;entreprise n&apos;est pas encore saisi, veuillez d&apos;abord le compléter !</translation>
    </message>
    <message>
        <source>Die Druckvorlage &quot;%1&quot; kann nicht geladen werden.</source>
        <translation>Le modèle d&apos;impression &quot;%1&quot; ne peut pas être chargé.</translation>
    </message>
    <message>
        <source>Das PDF-Verzeichnis &quot;%1&quot; ist ungültig.</source>
        <translation>Le dossier PDF &quot;%1&quot; n&apos;est pas valable.</translation>
    </message>
    <message>
        <source>Die PDF-Datei &quot;%1&quot; wurde nicht geschrieben.</source>
        <translation>Le fichier PDF &quot;%1&quot; n&apos;a pas été écrit.</translation>
    </message>
    <message>
        <source>Die PDF-Datei &quot;%1&quot; konnte nicht geschrieben werden: %2</source>
        <translation>Le fichier PDF &quot;%1&quot; n&apos;a pas pu être écrit : %2</translation>
    </message>
    <message>
        <source>Die Lohnabrechnung ist gespeichert, die PDF-Datei &quot;%1&quot; konnte aber nicht geschrieben werden: %2</source>
        <translation>Le décompte de salaire est enregistré, mais le fichier PDF &quot;%1&quot; n&apos;a pas pu être écrit : %2</translation>
    </message>
    <message>
        <source>Ungültiger Monat: %1</source>
        <translation>Mois non valable : %1</translation>
    </message>
    <message>
        <source>Fehler: </source>
        <translation>Erreur : </translation>
    </message>
    <message>
        <source>Anstellung %1</source>
        <translation>Emploi %1</translation>
    </message>
    <message>
        <source>Anstellung nicht gefunden</source>
        <translation>Emploi introuvable</translation>
    </message>
    <message>
        <source>Lohnmonat nicht gefunden</source>
        <translation>Mois de salaire introuvable</translation>
    </message>
    <message>
        <source>abgeschlossen: gespeicherte Zeilen gedruckt, nicht neu berechnet</source>
        <translation>clôturé : lignes enregistrées imprimées, pas recalculées</translation>
    </message>
    <message>
        <source>FEHLER: </source>
        <translation>ERREUR : </translation>
    </message>
</context>
<context>
    <name>Postings</name>
    <message>
        <source>&quot;%1&quot; hat kein Konto in der Kontierung</source>
        <translation>&quot;%1&quot; n&apos;a pas de compte dans l&apos;imputation comptable</translation>
    </message>
    <message>
        <source>Die Buchungen des Monats %1 sind nicht ausgeglichen (Soll %2, Haben %3)</source>
        <translation>Les écritures du mois %1 ne sont pas équilibrées (débit %2, crédit %3)</translation>
    </message>
    <message>
        <source>Kein Ordner für die Dateien eingestellt</source>
        <translation>Aucun dossier défini pour les fichiers</translation>
    </message>
    <message>
        <source>Der Ordner &quot;%1&quot; kann nicht angelegt werden</source>
        <translation>Le dossier &quot;%1&quot; ne peut pas être créé</translation>
    </message>
</context>
<context>
    <name>PreviewCsv</name>
    <message>
        <source>Als CSV speichern</source>
        <translation>Enregistrer en CSV</translation>
    </message>
    <message>
        <source>CSV-Datei (*.csv)</source>
        <translation>Fichier CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>Mise en page</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>unbekannte Datenquelle &quot;%1&quot;</source>
        <translation>source de données inconnue &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;[&quot; ohne &quot;]&quot;</source>
        <translation>&quot;[&quot; sans &quot;]&quot;</translation>
    </message>
    <message>
        <source>ungültiger Ausdruck [%1]</source>
        <translation>expression non valable [%1]</translation>
    </message>
    <message>
        <source>unbekanntes Feld &quot;%1&quot; in &quot;%2&quot;</source>
        <translation>champ inconnu &quot;%1&quot; dans &quot;%2&quot;</translation>
    </message>
    <message>
        <source>es ist keine Druckvorlage geladen</source>
        <translation>aucun modèle d&apos;impression n&apos;est chargé</translation>
    </message>
    <message>
        <source>Der Bericht &quot;%1&quot; wurde nach einer Änderung seiner Daten nicht neu aufbereitet und wird nicht ausgegeben.</source>
        <translation>Le rapport &quot;%1&quot; n&apos;a pas été recalculé après une modification de ses données et n&apos;est pas produit.</translation>
    </message>
    <message>
        <source>Die PDF-Datei &quot;%1&quot; konnte nicht geschrieben werden: %2</source>
        <translation>Le fichier PDF &quot;%1&quot; n&apos;a pas pu être écrit : %2</translation>
    </message>
    <message>
        <source>PDF-Ausgabe nicht möglich</source>
        <translation>Sortie PDF impossible</translation>
    </message>
    <message>
        <source>Der Drucker kann nicht angesprochen werden.</source>
        <translation>L&apos;imprimante n&apos;est pas accessible.</translation>
    </message>
</context>
<context>
    <name>ReportTemplate</name>
    <message>
        <source>Die Druckvorlage &quot;%1&quot; kann nicht gelesen werden: %2</source>
        <translation>Le modèle d&apos;impression &quot;%1&quot; ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>Die Druckvorlage &quot;%1&quot; ist fehlerhaft (Zeile %2): %3</source>
        <translation>Le modèle d&apos;impression &quot;%1&quot; est erroné (ligne %2) : %3</translation>
    </message>
    <message>
        <source>das Wurzelelement muss &lt;report&gt; sein</source>
        <translation>l&apos;élément racine doit être &lt;report&gt;</translation>
    </message>
    <message>
        <source>kein &lt;report&gt;-Element gefunden</source>
        <translation>aucun élément &lt;report&gt; trouvé</translation>
    </message>
    <message>
        <source>unbekanntes Attribut &quot;%1&quot; bei &lt;%2&gt;</source>
        <translation>attribut inconnu &quot;%1&quot; pour &lt;%2&gt;</translation>
    </message>
    <message>
        <source>Attribut &quot;%1&quot; fehlt bei &lt;%2&gt;</source>
        <translation>attribut &quot;%1&quot; manquant pour &lt;%2&gt;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine gültige Zahl für &quot;%2&quot;</source>
        <translation>&quot;%1&quot; n&apos;est pas un nombre valable pour &quot;%2&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist kein Wahrheitswert für &quot;%2&quot;</source>
        <translation>&quot;%1&quot; n&apos;est pas une valeur booléenne pour &quot;%2&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine gültige Farbe</source>
        <translation>&quot;%1&quot; n&apos;est pas une couleur valable</translation>
    </message>
    <message>
        <source>Schriftgrösse muss positiv sein</source>
        <translation>la taille de police doit être positive</translation>
    </message>
    <message>
        <source>&lt;page&gt; darf nur einmal vorkommen</source>
        <translation>&lt;page&gt; ne doit apparaître qu&apos;une fois</translation>
    </message>
    <message>
        <source>unbekanntes Element &lt;%1&gt;</source>
        <translation>élément inconnu &lt;%1&gt;</translation>
    </message>
    <message>
        <source>Seitengrösse zu klein</source>
        <translation>format de page trop petit</translation>
    </message>
    <message>
        <source>unbekannte Seitengrösse &quot;%1&quot;</source>
        <translation>format de page inconnu &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unbekannte Ausrichtung &quot;%1&quot;</source>
        <translation>alignement inconnu &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Seitenränder passen nicht auf die Seite</source>
        <translation>les marges ne tiennent pas sur la page</translation>
    </message>
    <message>
        <source>unbekannter Bandtyp &quot;%1&quot;</source>
        <translation>type de bande inconnu &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Bandhöhe darf nicht negativ sein</source>
        <translation>la hauteur de bande ne doit pas être négative</translation>
    </message>
    <message>
        <source>Datenband ohne &quot;dataset&quot;</source>
        <translation>bande de données sans &quot;dataset&quot;</translation>
    </message>
    <message>
        <source>unbekanntes Element &lt;%1&gt; in einem Band</source>
        <translation>élément inconnu &lt;%1&gt; dans une bande</translation>
    </message>
    <message>
        <source>Breite und Höhe dürfen nicht negativ sein</source>
        <translation>la largeur et la hauteur ne doivent pas être négatives</translation>
    </message>
    <message>
        <source>unbekannte Rahmenseite &quot;%1&quot;</source>
        <translation>côté de cadre inconnu &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Bild ohne &quot;name&quot;</source>
        <translation>image sans &quot;name&quot;</translation>
    </message>
    <message>
        <source>&quot;[&quot; ohne &quot;]&quot;</source>
        <translation>&quot;[&quot; sans &quot;]&quot;</translation>
    </message>
    <message>
        <source>ungültiger Ausdruck [%1]</source>
        <translation>expression non valable [%1]</translation>
    </message>
    <message>
        <source>die Datei wurde nicht gefunden</source>
        <translation>le fichier est introuvable</translation>
    </message>
</context>
<context>
    <name>SalaryCertificate</name>
    <message>
        <source>Ziffer %1</source>
        <translation>Chiffre %1</translation>
    </message>
</context>
<context>
    <name>StatementTable</name>
    <message>
        <source>Übrige</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>Lohn</source>
        <translation>Salaire</translation>
    </message>
    <message>
        <source>Bruttolohn</source>
        <translation>Salaire brut</translation>
    </message>
    <message>
        <source>Nettolohn</source>
        <translation>Salaire net</translation>
    </message>
    <message>
        <source>Auszahlung</source>
        <translation>Versement</translation>
    </message>
    <message>
        <source>Naturalleistung: </source>
        <translation>Prestation en nature : </translation>
    </message>
    <message>
        <source>AHV-Basis</source>
        <translation>Base AVS</translation>
    </message>
    <message>
        <source>UVG-Basis</source>
        <translation>Base LAA</translation>
    </message>
    <message>
        <source>Monatstotal Lohnkonto </source>
        <translation>Total mensuel compte de salaire </translation>
    </message>
    <message>
        <source>Jahrestotal Lohnkonten der Firma </source>
        <translation>Total annuel des comptes de salaire de l&apos;entreprise </translation>
    </message>
</context>
<context>
    <name>TJahresmeldungenForm</name>
    <message>
        <source>Keine Daten zum Auswerten vorhanden!</source>
        <translation>Aucune donnée à évaluer !</translation>
    </message>
</context>
<context>
    <name>TLohnjournalForm</name>
    <message>
        <source>Keine Daten zum Auswerten vorhanden!</source>
        <translation>Aucune donnée à évaluer !</translation>
    </message>
</context>
<context>
    <name>TZuschlagPrtPanel</name>
    <message>
        <source>Die JPEG-Grafikdatei (*.jpeg) ist nicht gespeichert, Speichern oder Abbrechen!</source>
        <translation>Le fichier image JPEG (*.jpeg) n&apos;est pas enregistré, Enregistrer ou Annuler !</translation>
    </message>
    <message>
        <source>Die Scalable Vector Graphics (*.svg) ist nicht gespeichert, Speichern oder Abbrechen!</source>
        <translation>Le graphique vectoriel (*.svg) n&apos;est pas enregistré, Enregistrer ou Annuler !</translation>
    </message>
    <message>
        <source>Diese Lohnabrechnung wird abgeschlossen, fortfahren?</source>
        <translation>Ce décompte de salaire va être clôturé, continuer ?</translation>
    </message>
</context>
<context>
    <name>TaxSettlement</name>
    <message>
        <source>Quellensteuer-Abrechnung %1 %2.%3</source>
        <translation>Décompte de l&apos;impôt à la source %1 %2.%3</translation>
    </message>
    <message>
        <source>Keine Quellensteuer nach Tarif im %1 abzurechnen.</source>
        <translation>Aucun impôt à la source selon le barème à décompter en %1.</translation>
    </message>
    <message>
        <source>Ungültiger Monat: %1</source>
        <translation>Mois non valable : %1</translation>
    </message>
    <message>
        <source>FEHLER: Quellensteuer-Abrechnung: </source>
        <translation>ERREUR : Décompte de l&apos;impôt à la source : </translation>
    </message>
    <message>
        <source>Hinweis: %1: Kanton %2 rechnet im Jahresmodell ab; der Jahresausgleich ist nicht berechnet.</source>
        <translation>Remarque : %1 : le canton %2 décompte selon le modèle annuel ; la régularisation annuelle n&apos;est pas calculée.</translation>
    </message>
    <message>
        <source>Kanton</source>
        <translation>Canton</translation>
    </message>
    <message>
        <source>Tarifcode</source>
        <translation>Code de barème</translation>
    </message>
    <message>
        <source>Gemeinde</source>
        <translation>Commune</translation>
    </message>
    <message>
        <source>Hinweis: %1: Quellensteuer nach Tarif, aber ohne %2</source>
        <translation>Remarque : %1 : impôt à la source selon le barème, mais sans %2</translation>
    </message>
    <message>
        <source>Hinweis: %1: Tarifcode der Quellensteuer hat im Jahr gewechselt: %2 – bitte dem Kanton melden</source>
        <translation>Remarque : %1 : le code de barème de l&apos;impôt à la source a changé dans l&apos;année : %2 – veuillez l&apos;annoncer au canton</translation>
    </message>
    <message>
        <source>Hinweis: %1: %2 ist abgeschlossen und mit dem Quellensteuertarif %3 %4 gültig ab %5 gerechnet, der inzwischen ersetzt wurde</source>
        <translation>Remarque : %1 : %2 est clôturé et calculé avec le barème d&apos;impôt à la source %3 %4 valable dès le %5, remplacé depuis</translation>
    </message>
</context>
<context>
    <name>YearDocuments</name>
    <message>
        <source>FEHLER: </source>
        <translation>ERREUR : </translation>
    </message>
    <message>
        <source>Anstellung %1</source>
        <translation>Emploi %1</translation>
    </message>
    <message>
        <source>Hinweis: %1: %2 erfasst, aber nie gedruckt – fehlt im Lohnausweis und in den Lohnkonten</source>
        <translation>Remarque : %1 : %2 saisi mais jamais imprimé – manque dans le certificat de salaire et les comptes de salaire</translation>
    </message>
    <message>
        <source>Hinweis: %1: %2 ist noch offen</source>
        <translation>Remarque : %1 : %2 est encore ouvert</translation>
    </message>
    <message>
        <source>auf keiner Ziffer</source>
        <translation>sur aucun chiffre</translation>
    </message>
    <message>
        <source>, nicht im Bruttolohn</source>
        <translation>, pas dans le salaire brut</translation>
    </message>
    <message>
        <source>Hinweis: %1: Lohnausweis Ziffer 8 %2 weicht um %3 von der Summe der gedruckten Bruttolöhne %4 ab%5</source>
        <translation>Remarque : %1 : le chiffre 8 du certificat de salaire %2 diffère de %3 de la somme des salaires bruts imprimés %4%5</translation>
    </message>
    <message>
        <source>; Lohnarten: </source>
        <translation> ; genres de salaire : </translation>
    </message>
    <message>
        <source>Hinweis: %1: Lohnausweis Ziffer 13 ergibt %2 – ein Abzug ist einer Spesen-Ziffer zugeordnet</source>
        <translation>Remarque : %1 : le chiffre 13 du certificat de salaire donne %2 – une déduction est attribuée à un chiffre de frais</translation>
    </message>
    <message>
        <source>Hinweis: %1: Geburtsdatum fehlt, Rentner/in von Hand</source>
        <translation>Remarque : %1 : date de naissance manquante, rentier/ère saisi(e) à la main</translation>
    </message>
    <message>
        <source>Hinweis: %1: %2: %3</source>
        <translation>Remarque : %1 : %2 : %3</translation>
    </message>
    <message>
        <source>Hinweis: keine Abweichungen</source>
        <translation>Remarque : aucune différence</translation>
    </message>
    <message>
        <source>Anstellungen</source>
        <translation>Emplois</translation>
    </message>
    <message>
        <source>Keine Daten zum Auswerten vorhanden!</source>
        <translation>Aucune donnée à évaluer !</translation>
    </message>
</context>
<context>
    <name>lp::TAuswertungForm</name>
    <message>
        <source>Lohnauswertungen</source>
        <translation>Évaluations des salaires</translation>
    </message>
    <message>
        <source>BEZEICHNUNG</source>
        <translation>DÉSIGNATION</translation>
    </message>
    <message>
        <source>JAHR</source>
        <translation>ANNÉE</translation>
    </message>
    <message>
        <source>Mitarbeiter-Total </source>
        <translation>Total employé </translation>
    </message>
    <message>
        <source>Firmen-Total       </source>
        <translation>Total entreprise   </translation>
    </message>
    <message>
        <source>Lohnausweis      </source>
        <translation>Certificat de salaire </translation>
    </message>
    <message>
        <source>Jahresmeldungen</source>
        <translation>Déclarations annuelles</translation>
    </message>
    <message>
        <source>Lohnjournal</source>
        <translation>Journal des salaires</translation>
    </message>
    <message>
        <source>✔ abgeschlossen
● offen</source>
        <translation>✔ clôturé
● ouvert</translation>
    </message>
    <message>
        <source>Keine Daten zum Auswerten vorhanden!</source>
        <translation>Aucune donnée à évaluer !</translation>
    </message>
</context>
<context>
    <name>lp::TJahresmeldungenForm</name>
    <message>
        <source>Jahresmeldungen</source>
        <translation>Déclarations annuelles</translation>
    </message>
    <message>
        <source>Jahresmeldungen </source>
        <translation>Déclarations annuelles </translation>
    </message>
    <message>
        <source>AHV-Lohnbescheinigung</source>
        <translation>Attestation des salaires AVS</translation>
    </message>
    <message>
        <source>UVG-Lohnsummen</source>
        <translation>Sommes des salaires LAA</translation>
    </message>
    <message>
        <source>Quellensteuer</source>
        <translation>Impôt à la source</translation>
    </message>
    <message>
        <source>AHV-Abrechnung</source>
        <translation>Décompte AVS</translation>
    </message>
    <message>
        <source>Abrechnung je Kanton</source>
        <translation>Décompte par canton</translation>
    </message>
    <message>
        <source>Quellensteuer-Abrechnung für</source>
        <translation>Décompte de l&apos;impôt à la source pour</translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Als CSV speichern</source>
        <translation>Enregistrer en CSV</translation>
    </message>
    <message>
        <source>Prüfungen</source>
        <translation>Contrôles</translation>
    </message>
    <message>
        <source>Akontozahlungen AHV-Ausgleichskasse</source>
        <translation>Acomptes caisse de compensation AVS</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Betrag</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>Akonto erfassen</source>
        <translation>Saisir l&apos;acompte</translation>
    </message>
    <message>
        <source>Akonto löschen</source>
        <translation>Supprimer l&apos;acompte</translation>
    </message>
    <message>
        <source>Bitte einen Betrag grösser als 0 eingeben!</source>
        <translation>Veuillez saisir un montant supérieur à 0 !</translation>
    </message>
    <message>
        <source>Bitte eine Akontozahlung auswählen!</source>
        <translation>Veuillez choisir un acompte !</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; konnte nicht geschrieben werden: %2</source>
        <translation>Le fichier &quot;%1&quot; n&apos;a pas pu être écrit : %2</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; wurde gespeichert.</source>
        <translation>Le fichier &quot;%1&quot; a été enregistré.</translation>
    </message>
</context>
<context>
    <name>lp::TKontierungForm</name>
    <message>
        <source>Kontierung</source>
        <translation>Imputation comptable</translation>
    </message>
    <message>
        <source>Ein positiver Betrag wird im Soll des Kontos und im Haben des Gegenkontos gebucht, ein negativer umgekehrt.</source>
        <translation>Un montant positif est comptabilisé au débit du compte et au crédit de la contrepartie, un montant négatif à l&apos;inverse.</translation>
    </message>
    <message>
        <source>Bezeichnung</source>
        <translation>Désignation</translation>
    </message>
    <message>
        <source>Konto</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>Gegenkonto</source>
        <translation>Contrepartie</translation>
    </message>
    <message>
        <source>Bitte für &quot;%1&quot; Konto und Gegenkonto als Kontonummer (nur Ziffern) eingeben!</source>
        <translation>Veuillez saisir pour &quot;%1&quot; le compte et la contrepartie comme numéros de compte (chiffres uniquement) !</translation>
    </message>
</context>
<context>
    <name>lp::TLaVorPrt</name>
    <message>
        <source>Lohnausweis zum Drucken vorbereiten</source>
        <translation>Préparer l&apos;impression du certificat de salaire</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Lohnart</source>
        <translation>Genre de salaire</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Ziffer</source>
        <translation>Chiffre</translation>
    </message>
    <message>
        <source>&lt;b&gt;Lohnart&lt;/b&gt;</source>
        <translation>&lt;b&gt;Genre de salaire&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ziffer im Lohnausweis&lt;/b&gt;</source>
        <translation>&lt;b&gt;Chiffre du certificat de salaire&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Ziffer Standard   </source>
        <translation>Chiffres standard </translation>
    </message>
    <message>
        <source>LA Bemerkungen</source>
        <translation>Observations CS</translation>
    </message>
    <message>
        <source>Lohnausweis       </source>
        <translation>Certificat de salaire </translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist ein Abzug. In Ziffer 13 gehören nur Spesen, die der Arbeitgeber vergütet hat; der Abzug erscheint dort als negative Spesenvergütung. Für Abzüge nach dem Nettolohn ist &quot;keine&quot; die richtige Wahl.</source>
        <translation>&quot;%1&quot; est une déduction. Le chiffre 13 ne contient que les frais remboursés par l&apos;employeur ; la déduction y apparaît comme un remboursement de frais négatif. Pour les déductions après le salaire net, &quot;aucun&quot; est le bon choix.</translation>
    </message>
    <message>
        <source>Alle Ziffern wieder auf den Standard zurücksetzen?</source>
        <translation>Remettre tous les chiffres au standard ?</translation>
    </message>
    <message>
        <source>Keine Daten vorhanden!</source>
        <translation>Aucune donnée disponible !</translation>
    </message>
</context>
<context>
    <name>lp::TLohnjournalForm</name>
    <message>
        <source>Lohnjournal</source>
        <translation>Journal des salaires</translation>
    </message>
    <message>
        <source>Monat</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Ganzes Jahr</source>
        <translation>Année entière</translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Als CSV speichern</source>
        <translation>Enregistrer en CSV</translation>
    </message>
    <message>
        <source>Buchungen exportieren</source>
        <translation>Exporter les écritures</translation>
    </message>
    <message>
        <source>je Mitarbeiter</source>
        <translation>par employé</translation>
    </message>
    <message>
        <source>Kontierung</source>
        <translation>Imputation comptable</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; konnte nicht geschrieben werden: %2</source>
        <translation>Le fichier &quot;%1&quot; n&apos;a pas pu être écrit : %2</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; wurde gespeichert.</source>
        <translation>Le fichier &quot;%1&quot; a été enregistré.</translation>
    </message>
    <message>
        <source>Die Buchungen wurden nicht geschrieben:
</source>
        <translation>Les écritures n&apos;ont pas été écrites :
</translation>
    </message>
</context>
<context>
    <name>lp::TPrtModule</name>
    <message>
        <source>Das Logo &quot;%1&quot; kann nicht gelesen werden, die Lohnabrechnung wird ohne Bild gedruckt.</source>
        <translation>Le logo &quot;%1&quot; ne peut pas être lu, le décompte de salaire est imprimé sans image.</translation>
    </message>
    <message>
        <source>PDF exportieren</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <source>PDF-Datei (*.pdf)</source>
        <translation>Fichier PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; besteht bereits, überschreiben?</source>
        <translation>Le fichier &quot;%1&quot; existe déjà, l&apos;écraser ?</translation>
    </message>
</context>
<context>
    <name>lp::TZuschlagPrtPanel</name>
    <message>
        <source>Aktives Formular-Logo</source>
        <translation>Logo actif du formulaire</translation>
    </message>
    <message>
        <source>Nicht aktiviert!</source>
        <translation>Non activé !</translation>
    </message>
    <message>
        <source>Jpg Grafik</source>
        <translation>Image JPG</translation>
    </message>
    <message>
        <source>Durchsuchen</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Aktivieren</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Kein Bild</source>
        <translation>Aucune image</translation>
    </message>
    <message>
        <source>Vektor Grafik</source>
        <translation>Graphique vectoriel</translation>
    </message>
    <message>
        <source>Bei der Lohnabrechnung &apos;&apos;Mit Logo Drucken&apos;&apos; stehen Ihnen 3 Varianten zur Verfügung:</source>
        <translation>Pour le décompte de salaire &apos;&apos;Imprimer avec logo&apos;&apos;, 3 variantes sont à votre disposition :</translation>
    </message>
    <message>
        <source>1. Variante = Firmenanschrift und Logo als gespeicherte Bilddatei JPEG.</source>
        <translation>1re variante = adresse de l&apos;entreprise et logo en fichier image JPEG enregistré.</translation>
    </message>
    <message>
        <source>2. Variante = Firmenanschrift und Logo als gespeicherte Bilddatei Vektor Grafik (svg).</source>
        <translation>2e variante = adresse de l&apos;entreprise et logo en fichier graphique vectoriel enregistré (svg).</translation>
    </message>
    <message>
        <source>3. Variante = Kein Bild.</source>
        <translation>3e variante = aucune image.</translation>
    </message>
    <message>
        <source>In Logo bearbeiten aktivieren Sie die gewünschte Variante.</source>
        <translation>Dans l&apos;édition du logo, activez la variante souhaitée.</translation>
    </message>
    <message>
        <source>Zuschläge beim Drucken anzeigen</source>
        <translation>Afficher les suppléments à l&apos;impression</translation>
    </message>
    <message>
        <source>Als Standard Drucken</source>
        <translation>Imprimer standard</translation>
    </message>
    <message>
        <source>Mit Logo Drucken</source>
        <translation>Imprimer avec logo</translation>
    </message>
    <message>
        <source>Aktiviertes Logo = JPG Grafik</source>
        <translation>Logo activé = image JPG</translation>
    </message>
    <message>
        <source>Aktiviertes Logo = Vektor Grafik</source>
        <translation>Logo activé = graphique vectoriel</translation>
    </message>
    <message>
        <source>Bei der Druck-Vorschau wird automatisch eine Kopie als PDF-Datei im Verzeichnis:
</source>
        <translation>Lors de l&apos;aperçu avant impression, une copie est automatiquement enregistrée en fichier PDF dans le dossier :
</translation>
    </message>
    <message>
        <source> gespeichert!</source>
        <translation> !</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht gespeichert werden!</source>
        <translation>Le fichier &quot;%1&quot; ne peut pas être enregistré !</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>JPEG-Grafikdatei (*.jpg);;JPEG-Grafikdatei (*.jpeg)</source>
        <translation>Fichier image JPEG (*.jpg);;Fichier image JPEG (*.jpeg)</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht als Grafik gelesen werden!</source>
        <translation>Le fichier &quot;%1&quot; ne peut pas être lu comme image !</translation>
    </message>
    <message>
        <source>JPG Grafik</source>
        <translation>Image JPG</translation>
    </message>
    <message>
        <source>Scalable Vector Graphics (*.svg)</source>
        <translation>Graphique vectoriel (*.svg)</translation>
    </message>
</context>
<context>
    <name>lp::report::ReportPreviewDialog</name>
    <message>
        <source>Vorschau</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>PDF exportieren</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <source>Es ist kein Standarddrucker eingerichtet!</source>
        <translation>Aucune imprimante par défaut n&apos;est configurée !</translation>
    </message>
    <message>
        <source>PDF-Datei (*.pdf)</source>
        <translation>Fichier PDF (*.pdf)</translation>
    </message>
</context>
</TS>
