<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_CH" sourcelanguage="de_CH">
<context>
    <name>EmployeeRules</name>
    <message>
        <source>Fehler, Daten werden rückgängig gemacht!</source>
        <translation>Erreur, les données sont annulées !</translation>
    </message>
    <message>
        <source>Es sind %1 doppelte Datensätze vorhanden!</source>
        <translation>Il y a %1 enregistrements en double !</translation>
    </message>
    <message>
        <source>Dieser Mitarbeiter ist bereits in der Lohnverwaltung!</source>
        <translation>Cet employé est déjà dans la gestion des salaires !</translation>
    </message>
    <message>
        <source>Mitarbeiter kann nicht gelöscht werden, Umsätze vorhanden!</source>
        <translation>L'employé ne peut pas être supprimé, des mouvements existent !</translation>
    </message>
</context>
<context>
    <name>EntryChecks</name>
    <message>
        <source>Strasse braucht einen Eintrag!</source>
        <translation>La rue doit être saisie !</translation>
    </message>
    <message>
        <source>Strasse-Nr. braucht einen Eintrag!</source>
        <translation>Le n° de rue doit être saisi !</translation>
    </message>
    <message>
        <source>Postleitzahl braucht einen Eintrag!</source>
        <translation>Le NPA doit être saisi !</translation>
    </message>
    <message>
        <source>IBAN von %1 ist ungültig, bitte auch Leerzeichen überprüfen!</source>
        <translation>L'IBAN de %1 n'est pas valable, veuillez aussi vérifier les espaces !</translation>
    </message>
    <message>
        <source>Bankverbindung 1 fehlerhaft. Dies ist eine QRIBAN Nummer. Verwenden Sie die normale IBAN Nummer!</source>
        <translation>Coordonnées bancaires 1 erronées. Ceci est un numéro QR-IBAN. Utilisez le numéro IBAN normal !</translation>
    </message>
</context>
<context>
    <name>StoredWords</name>
    <message>
        <source>Abzug</source>
        <translation>Déduction</translation>
    </message>
    <message>
        <source>Zulage</source>
        <translation>Supplément</translation>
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
        <source>automatisch</source>
        <translation>automatique</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>Korrektur BVG</source>
        <translation>Correction LPP</translation>
    </message>
    <message>
        <source>Korrektur Krankentaggeld</source>
        <translation>Correction indemnité journalière maladie</translation>
    </message>
    <message>
        <source>Monatslohn</source>
        <translation>Salaire mensuel</translation>
    </message>
    <message>
        <source>Stundenlohn</source>
        <translation>Salaire horaire</translation>
    </message>
    <message>
        <source>Herr</source>
        <translation>Monsieur</translation>
    </message>
    <message>
        <source>Frau</source>
        <translation>Madame</translation>
    </message>
    <message>
        <source>Herr und Frau</source>
        <translation>Monsieur et Madame</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Entreprise</translation>
    </message>
    <message>
        <source>Familie</source>
        <translation>Famille</translation>
    </message>
    <message>
        <source>Tarif</source>
        <translation>Barème</translation>
    </message>
    <message>
        <source>Fester Satz</source>
        <translation>Taux fixe</translation>
    </message>
    <message>
        <source>Vollzeit</source>
        <translation>Plein temps</translation>
    </message>
    <message>
        <source>Teilzeit</source>
        <translation>Temps partiel</translation>
    </message>
    <message>
        <source>Normaler Arbeitstag</source>
        <translation>Jour de travail normal</translation>
    </message>
    <message>
        <source>Gesetzlicher Feiertag</source>
        <translation>Jour férié légal</translation>
    </message>
    <message>
        <source>Bezahlter Freier Tag</source>
        <translation>Jour de congé payé</translation>
    </message>
    <message>
        <source>Verrechnung Überstunden</source>
        <translation>Compensation heures supplémentaires</translation>
    </message>
    <message>
        <source>Unbezahlter Ferientag</source>
        <translation>Jour de vacances non payé</translation>
    </message>
    <message>
        <source>Bezahlter Krankheitstag</source>
        <translation>Jour de maladie payé</translation>
    </message>
    <message>
        <source>Bezahlter Ferientag</source>
        <translation>Jour de vacances payé</translation>
    </message>
    <message>
        <source>Bezahlter halber Ferientag</source>
        <translation>Demi-jour de vacances payé</translation>
    </message>
</context>
<context>
    <name>TLohnAbzugForm</name>
    <message>
        <source>Bitte speichern Sie die NBUV / KTG - Abzüge, oder brechen Sie ab!</source>
        <translation>Veuillez enregistrer les déductions AANP / IJM, ou annulez !</translation>
    </message>
    <message>
        <source>Diese Abzüge können sich von Jahr zu Jahr ändern!</source>
        <translation>Ces déductions peuvent changer d'une année à l'autre !</translation>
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
        <translation>Frais d'administration</translation>
    </message>
    <message>
        <source>BU</source>
        <translation>AP</translation>
    </message>
    <message>
        <source>KTG</source>
        <translation>IJM</translation>
    </message>
    <message>
        <source>BVG</source>
        <translation>LPP</translation>
    </message>
</context>
<context>
    <name>TLohnAbzugMut</name>
    <message>
        <source>Abzüge und Zulagen bearbeiten</source>
        <translation>Modifier déductions et suppléments</translation>
    </message>
    <message>
        <source>Abzüge/Zulagen bearbeiten</source>
        <translation>Modifier déductions/suppléments</translation>
    </message>
</context>
<context>
    <name>TMitarbeiterForm</name>
    <message>
        <source>    In der Datenbank befinden sich nun %1 Datensätze.</source>
        <translation>    La base de données contient maintenant %1 enregistrements.</translation>
    </message>
</context>
<context>
    <name>TZeitForm</name>
    <message>
        <source>Montag</source>
        <translation>lundi</translation>
    </message>
    <message>
        <source>Dienstag</source>
        <translation>mardi</translation>
    </message>
    <message>
        <source>Mittwoch</source>
        <translation>mercredi</translation>
    </message>
    <message>
        <source>Donnerstag</source>
        <translation>jeudi</translation>
    </message>
    <message>
        <source>Freitag</source>
        <translation>vendredi</translation>
    </message>
    <message>
        <source>Samstag</source>
        <translation>samedi</translation>
    </message>
    <message>
        <source>Sonntag</source>
        <translation>dimanche</translation>
    </message>
    <message>
        <source>Januar</source>
        <translation>janvier</translation>
    </message>
    <message>
        <source>Februar</source>
        <translation>février</translation>
    </message>
    <message>
        <source>März</source>
        <translation>mars</translation>
    </message>
    <message>
        <source>April</source>
        <translation>avril</translation>
    </message>
    <message>
        <source>Mai</source>
        <translation>mai</translation>
    </message>
    <message>
        <source>Juni</source>
        <translation>juin</translation>
    </message>
    <message>
        <source>Juli</source>
        <translation>juillet</translation>
    </message>
    <message>
        <source>August</source>
        <translation>août</translation>
    </message>
    <message>
        <source>September</source>
        <translation>septembre</translation>
    </message>
    <message>
        <source>Oktober</source>
        <translation>octobre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>novembre</translation>
    </message>
    <message>
        <source>Dezember</source>
        <translation>décembre</translation>
    </message>
    <message>
        <source>Überstunden</source>
        <translation>Heures suppl.</translation>
    </message>
    <message>
        <source>Fehler in der Verarbeitung Zeiterfassung, Daten werden rückgängig gemacht!</source>
        <translation>Erreur lors du traitement de la saisie du temps, les données sont annulées !</translation>
    </message>
    <message>
        <source>Wochenende sind normalerweise arbeitsfreie Tage!</source>
        <translation>Les week-ends sont normalement des jours non travaillés !</translation>
    </message>
</context>
<context>
    <name>TZuschlagVorlageMut</name>
    <message>
        <source>Fehler in der Verarbeitung Vorlagen Zuschläge, Daten werden rückgängig gemacht!</source>
        <translation>Erreur lors du traitement des modèles de suppléments, les données sont annulées !</translation>
    </message>
</context>
<context>
    <name>TaxTariffImport</name>
    <message>
        <source>%1 (Stellen %2–%3) ist keine Zahl: "%4"</source>
        <translation>%1 (positions %2–%3) n'est pas un nombre : "%4"</translation>
    </message>
    <message>
        <source>%1 (Stellen %2–%3) ist kein Datum: "%4"</source>
        <translation>%1 (positions %2–%3) n'est pas une date : "%4"</translation>
    </message>
    <message>
        <source>%1: %2 gültig ab %3, %4 Zeilen, Tarife %5</source>
        <translation>%1 : %2 valable dès le %3, %4 lignes, barèmes %5</translation>
    </message>
    <message>
        <source> und </source>
        <translation> et </translation>
    </message>
    <message>
        <source>der Kopfsatz (Satzart 00) fehlt</source>
        <translation>l'enregistrement d'en-tête (type 00) manque</translation>
    </message>
    <message>
        <source>falsche Länge des Kopfsatzes (%1 Zeichen)</source>
        <translation>longueur erronée de l'enregistrement d'en-tête (%1 caractères)</translation>
    </message>
    <message>
        <source>unbekannter Kanton "%1"</source>
        <translation>canton inconnu "%1"</translation>
    </message>
    <message>
        <source>Erstellungsdatum</source>
        <translation>Date de création</translation>
    </message>
    <message>
        <source>unbekannte Satzart "%1"</source>
        <translation>type d'enregistrement inconnu "%1"</translation>
    </message>
    <message>
        <source>falsche Länge (%1 statt 62 Zeichen)</source>
        <translation>longueur erronée (%1 au lieu de 62 caractères)</translation>
    </message>
    <message>
        <source>Transaktionsart</source>
        <translation>Genre de transaction</translation>
    </message>
    <message>
        <source>unbekannte Transaktionsart "%1"</source>
        <translation>genre de transaction inconnu "%1"</translation>
    </message>
    <message>
        <source>Kanton "%1" weicht vom Kopfsatz (%2) ab</source>
        <translation>le canton "%1" diffère de l'en-tête (%2)</translation>
    </message>
    <message>
        <source>der Tarifcode (Stellen 7–16) fehlt</source>
        <translation>le code de barème (positions 7–16) manque</translation>
    </message>
    <message>
        <source>Gültig ab</source>
        <translation>Valable dès</translation>
    </message>
    <message>
        <source>Einkommen ab</source>
        <translation>Revenu dès</translation>
    </message>
    <message>
        <source>Tarifschritt</source>
        <translation>Palier du barème</translation>
    </message>
    <message>
        <source>Anzahl Kinder</source>
        <translation>Nombre d'enfants</translation>
    </message>
    <message>
        <source>Mindeststeuer</source>
        <translation>Impôt minimal</translation>
    </message>
    <message>
        <source>Steuersatz</source>
        <translation>Taux d'impôt</translation>
    </message>
    <message>
        <source>Zeile %1: %2</source>
        <translation>Ligne %1 : %2</translation>
    </message>
    <message>
        <source>keine Tarifzeilen (Satzart 06)</source>
        <translation>aucune ligne de barème (type 06)</translation>
    </message>
    <message>
        <source>leere Datei</source>
        <translation>fichier vide</translation>
    </message>
    <message>
        <source>%1: kann nicht gelesen werden: %2</source>
        <translation>%1 : ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>%1, %2; nichts eingelesen</source>
        <translation>%1, %2 ; rien n'a été importé</translation>
    </message>
    <message>
        <source>%1: Fehler beim Speichern, nichts eingelesen: %2</source>
        <translation>%1 : erreur lors de l'enregistrement, rien n'a été importé : %2</translation>
    </message>
    <message>
        <source>FEHLER: </source>
        <translation>ERREUR : </translation>
    </message>
</context>
<context>
    <name>lp::TLohnAbzugForm</name>
    <message>
        <source>Lohnabzüge/Lohnzulagen in Prozent oder Betrag</source>
        <translation>Déductions/suppléments de salaire en pour-cent ou en montant</translation>
    </message>
    <message>
        <source>Lohnart</source>
        <translation>Genre de salaire</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>Ansatz %</source>
        <translation>Taux %</translation>
    </message>
    <message>
        <source>Betrag</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>AHVPflicht</source>
        <translation>Soumis AVS</translation>
    </message>
    <message>
        <source>UVGPflicht</source>
        <translation>Soumis LAA</translation>
    </message>
    <message>
        <source>Favoriten</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>Bearbeiten   </source>
        <translation>Modifier   </translation>
    </message>
    <message>
        <source>Original-Text herstellen </source>
        <translation>Rétablir le texte d'origine </translation>
    </message>
    <message>
        <source>Übernehmen in die  Vorlage</source>
        <translation>Reprendre dans le  modèle</translation>
    </message>
    <message>
        <source>Quellensteuertarife</source>
        <translation>Barèmes de l'impôt à la source</translation>
    </message>
    <message>
        <source> NBUV %</source>
        <translation> AANP %</translation>
    </message>
    <message>
        <source> KTG %</source>
        <translation> IJM %</translation>
    </message>
    <message>
        <source>Aktuelle Abzüge Frauen</source>
        <translation>Déductions actuelles femmes</translation>
    </message>
    <message>
        <source>Aktuelle Abzüge Männer</source>
        <translation>Déductions actuelles hommes</translation>
    </message>
    <message>
        <source>Höchstlohn pro Jahr</source>
        <translation>Salaire maximal par année</translation>
    </message>
    <message>
        <source>ALV und UVG, je Jahr festgelegt</source>
        <translation>AC et LAA, fixés pour chaque année</translation>
    </message>
    <message>
        <source> ALV CHF</source>
        <translation> AC CHF</translation>
    </message>
    <message>
        <source> UVG CHF</source>
        <translation> LAA CHF</translation>
    </message>
    <message>
        <source>Arbeitgeberbeiträge</source>
        <translation>Cotisations de l'employeur</translation>
    </message>
    <message>
        <source> × Abzug</source>
        <translation> × déduction</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>    In der Datenbank befinden sich nun %1 Datensätze.</source>
        <translation>    La base de données contient maintenant %1 enregistrements.</translation>
    </message>
    <message>
        <source>Doppelte Datensätze!</source>
        <translation>Enregistrements en double !</translation>
    </message>
    <message>
        <source>Fehler in der Verarbeitung von Vorlagen, Daten werden rückgängig gemacht!</source>
        <translation>Erreur lors du traitement des modèles, les données sont annulées !</translation>
    </message>
    <message>
        <source>NBUV braucht einen Eintrag!</source>
        <translation>L'AANP doit être saisie !</translation>
    </message>
    <message>
        <source>KTG braucht einen Eintrag!</source>
        <translation>L'IJM doit être saisie !</translation>
    </message>
    <message>
        <source>Der Höchstlohn muss grösser als 0 sein!</source>
        <translation>Le salaire maximal doit être supérieur à 0 !</translation>
    </message>
    <message>
        <source>Die Arbeitgeberbeiträge dürfen nicht negativ sein!</source>
        <translation>Les cotisations de l'employeur ne peuvent pas être négatives !</translation>
    </message>
    <message>
        <source>Abzüge und Höchstlöhne gespeichert.</source>
        <translation>Déductions et salaires maximaux enregistrés.</translation>
    </message>
    <message>
        <source>Die geänderten Abzüge und Höchstlöhne verwerfen?</source>
        <translation>Abandonner les déductions et salaires maximaux modifiés ?</translation>
    </message>
</context>
<context>
    <name>lp::TLohnAbzugMut</name>
    <message>
        <source> LOHNART</source>
        <translation> GENRE DE SALAIRE</translation>
    </message>
    <message>
        <source> ANSATZ %</source>
        <translation> TAUX %</translation>
    </message>
    <message>
        <source> BETRAG</source>
        <translation> MONTANT</translation>
    </message>
    <message>
        <source> ART</source>
        <translation> GENRE</translation>
    </message>
    <message>
        <source> BEMERKUNGEN</source>
        <translation> REMARQUES</translation>
    </message>
    <message>
        <source>markieren</source>
        <translation>marquer</translation>
    </message>
    <message>
        <source> Favoriten</source>
        <translation> Favoris</translation>
    </message>
    <message>
        <source>Die Eingabe ist hier inaktiv</source>
        <translation>La saisie est inactive ici</translation>
    </message>
    <message>
        <source>LOHNART braucht einen Eintrag!</source>
        <translation>GENRE DE SALAIRE doit être saisi !</translation>
    </message>
    <message>
        <source>Dieser Abzug/Zulage ist nicht gespeichert, Speichern?</source>
        <translation>Cette déduction/ce supplément n'est pas enregistré(e), enregistrer ?</translation>
    </message>
</context>
<context>
    <name>lp::TLohnFormMut</name>
    <message>
        <source>Angestellter bearbeiten</source>
        <translation>Modifier l'employé</translation>
    </message>
    <message>
        <source>Anschrift</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source> AHV-Nr</source>
        <translation> N° AVS</translation>
    </message>
    <message>
        <source> Anschrift</source>
        <translation> Titre</translation>
    </message>
    <message>
        <source> Name 1</source>
        <translation> Nom 1</translation>
    </message>
    <message>
        <source> Name 2</source>
        <translation> Nom 2</translation>
    </message>
    <message>
        <source> Postfach</source>
        <translation> Case postale</translation>
    </message>
    <message>
        <source> Strasse</source>
        <translation> Rue</translation>
    </message>
    <message>
        <source> Nr.</source>
        <translation> N°</translation>
    </message>
    <message>
        <source> Plz</source>
        <translation> NPA</translation>
    </message>
    <message>
        <source> Ortschaft</source>
        <translation> Localité</translation>
    </message>
    <message>
        <source>Übersicht Abrechnung/Arbeitszeit/Stundenansatz</source>
        <translation>Aperçu décompte/temps de travail/taux horaire</translation>
    </message>
    <message>
        <source>Wählen Sie die Abrechnung</source>
        <translation>Choisissez le décompte</translation>
    </message>
    <message>
        <source>Monatslohn in CHF</source>
        <translation>Salaire mensuel en CHF</translation>
    </message>
    <message>
        <source>Arbeitsstunden pro Tag</source>
        <translation>Heures de travail par jour</translation>
    </message>
    <message>
        <source>Stundenansatz ohne Zuschläge</source>
        <translation>Taux horaire sans suppléments</translation>
    </message>
    <message>
        <source>Übersicht Ferien/Überstunden</source>
        <translation>Aperçu vacances/heures supplémentaires</translation>
    </message>
    <message>
        <source>Ferienanspruch pro Jahr</source>
        <translation>Droit aux vacances par année</translation>
    </message>
    <message>
        <source>Ferien Saldo Vorjahr</source>
        <translation>Solde vacances année précédente</translation>
    </message>
    <message>
        <source>Überstunden Saldo Vorjahr</source>
        <translation>Solde heures suppl. année précédente</translation>
    </message>
    <message>
        <source>Rentner-Freibetrag nicht anwenden</source>
        <translation>Ne pas appliquer la franchise pour rentiers</translation>
    </message>
    <message>
        <source>Arbeitgeber</source>
        <translation>Employeur</translation>
    </message>
    <message>
        <source>BVG-Anteil Arbeitgeber fest in CHF (leer: nach Faktor)</source>
        <translation>Part LPP de l'employeur fixe en CHF (vide : selon facteur)</translation>
    </message>
    <message>
        <source>Abrechnung braucht einen Eintrag!</source>
        <translation>Le décompte doit être saisi !</translation>
    </message>
    <message>
        <source>Monats- oder Stundenlohn braucht einen Eintrag!</source>
        <translation>Le salaire mensuel ou horaire doit être saisi !</translation>
    </message>
    <message>
        <source>Arbeitsstunden pro Tag braucht einen Eintrag!</source>
        <translation>Les heures de travail par jour doivent être saisies !</translation>
    </message>
    <message>
        <source>Ferienanspruch pro Jahr braucht einen Eintrag!</source>
        <translation>Le droit aux vacances par année doit être saisi !</translation>
    </message>
    <message>
        <source>Ferien Saldo Vorjahr braucht einen Eintrag, mindestens 0!</source>
        <translation>Le solde vacances de l'année précédente doit être saisi, au moins 0 !</translation>
    </message>
    <message>
        <source>Überstunden Saldo Vorjahr braucht einen Eintrag, mindestens 0!</source>
        <translation>Le solde heures suppl. de l'année précédente doit être saisi, au moins 0 !</translation>
    </message>
    <message>
        <source>Stundenansatz braucht einen Eintrag, mindestens 0!</source>
        <translation>Le taux horaire doit être saisi, au moins 0 !</translation>
    </message>
    <message>
        <source>Dieser Angestellte ist nicht gespeichert, Speichern?</source>
        <translation>Cet employé n'est pas enregistré, enregistrer ?</translation>
    </message>
</context>
<context>
    <name>lp::TLohnVorlageMut</name>
    <message>
        <source>Vorlage für Lohnabzüge bearbeiten</source>
        <translation>Modifier le modèle de déductions salariales</translation>
    </message>
    <message>
        <source> LOHNART</source>
        <translation> GENRE DE SALAIRE</translation>
    </message>
    <message>
        <source> ANSATZ %</source>
        <translation> TAUX %</translation>
    </message>
    <message>
        <source> BETRAG</source>
        <translation> MONTANT</translation>
    </message>
    <message>
        <source>LOHNART braucht einen Eintrag!</source>
        <translation>GENRE DE SALAIRE doit être saisi !</translation>
    </message>
    <message>
        <source>Diese Vorlage ist nicht gespeichert, Speichern?</source>
        <translation>Ce modèle n'est pas enregistré, enregistrer ?</translation>
    </message>
</context>
<context>
    <name>lp::TMandantForm</name>
    <message>
        <source>Firma bearbeiten</source>
        <translation>Modifier l'entreprise</translation>
    </message>
    <message>
        <source> Firmen-Name 1 *</source>
        <translation> Raison sociale 1 *</translation>
    </message>
    <message>
        <source> Firmen-Name 2 *</source>
        <translation> Raison sociale 2 *</translation>
    </message>
    <message>
        <source> Anschrift</source>
        <translation> Titre</translation>
    </message>
    <message>
        <source> Name 1 *</source>
        <translation> Nom 1 *</translation>
    </message>
    <message>
        <source> Name 2</source>
        <translation> Nom 2</translation>
    </message>
    <message>
        <source> Ansprechpartner</source>
        <translation> Personne de contact</translation>
    </message>
    <message>
        <source> Postfach</source>
        <translation> Case postale</translation>
    </message>
    <message>
        <source> Strasse + Nr *</source>
        <translation> Rue + n° *</translation>
    </message>
    <message>
        <source>  Plz/Ortschaft *</source>
        <translation>  NPA/Localité *</translation>
    </message>
    <message>
        <source> Telefon *</source>
        <translation> Téléphone *</translation>
    </message>
    <message>
        <source> Mobil *</source>
        <translation> Mobile *</translation>
    </message>
    <message>
        <source> E-Mail *</source>
        <translation> E-mail *</translation>
    </message>
    <message>
        <source> Webseite</source>
        <translation> Site web</translation>
    </message>
    <message>
        <source> Ust-ID Nr.:</source>
        <translation> N° TVA :</translation>
    </message>
    <message>
        <source>  Hausbank</source>
        <translation>  Banque de l'entreprise</translation>
    </message>
    <message>
        <source> Zahlpflichtiger *</source>
        <translation> Débiteur *</translation>
    </message>
    <message>
        <source> Bank-Name *</source>
        <translation> Nom de la banque *</translation>
    </message>
    <message>
        <source> Bank-KontoNr</source>
        <translation> N° de compte bancaire</translation>
    </message>
    <message>
        <source> IBAN *</source>
        <translation> IBAN *</translation>
    </message>
    <message>
        <source> BIC (Swift) *</source>
        <translation> BIC (Swift) *</translation>
    </message>
    <message>
        <source>Verantwortlicher der Lohnverwaltung</source>
        <translation>Responsable de la gestion des salaires</translation>
    </message>
    <message>
        <source> Name*</source>
        <translation> Nom*</translation>
    </message>
    <message>
        <source>   Info's zu dieser Firma</source>
        <translation>   Infos sur cette entreprise</translation>
    </message>
    <message>
        <source>Bitte geben Sie hier die normale IBAN Ihres Lohnkontos ein, keine QR-IBAN.
Schreiben Sie die IBAN in Gruppen zu vier Zeichen, getrennt durch je ein Leerzeichen, zum Beispiel:

CH93 0076 2011 6238 5295 7

Die Leerzeichen werden benötigt.</source>
        <translation>Veuillez saisir ici l'IBAN normal de votre compte de salaires, pas de QR-IBAN.
Écrivez l'IBAN par groupes de quatre caractères, séparés chacun par un espace, par exemple :

CH93 0076 2011 6238 5295 7

Les espaces sont nécessaires.</translation>
    </message>
    <message>
        <source>Firmen-Name 1 braucht einen Eintrag!</source>
        <translation>La raison sociale 1 doit être saisie !</translation>
    </message>
    <message>
        <source>Firmen-Name 2 braucht einen Eintrag!</source>
        <translation>La raison sociale 2 doit être saisie !</translation>
    </message>
    <message>
        <source>Name 1 braucht einen Eintrag!</source>
        <translation>Le nom 1 doit être saisi !</translation>
    </message>
    <message>
        <source>Ortschaft braucht einen Eintrag!</source>
        <translation>La localité doit être saisie !</translation>
    </message>
    <message>
        <source>Telefon braucht einen Eintrag!</source>
        <translation>Le téléphone doit être saisi !</translation>
    </message>
    <message>
        <source>Mobil braucht einen Eintrag!</source>
        <translation>Le mobile doit être saisi !</translation>
    </message>
    <message>
        <source>E-Mail braucht einen Eintrag!</source>
        <translation>L'e-mail doit être saisi !</translation>
    </message>
    <message>
        <source>"E-Mail" der Firma</source>
        <translation>"E-mail" de l'entreprise</translation>
    </message>
    <message>
        <source>BankName braucht einen Eintrag!</source>
        <translation>Le nom de la banque doit être saisi !</translation>
    </message>
    <message>
        <source>IBAN braucht einen Eintrag!</source>
        <translation>L'IBAN doit être saisi !</translation>
    </message>
    <message>
        <source>BIC (Swift) braucht einen Eintrag!</source>
        <translation>Le BIC (Swift) doit être saisi !</translation>
    </message>
    <message>
        <source>Bankverbindung 1</source>
        <translation>Coordonnées bancaires 1</translation>
    </message>
    <message>
        <source>IBAN von Bankverbindung 1 ist ungültig (Prüfziffer falsch), bitte überprüfen!</source>
        <translation>L'IBAN des coordonnées bancaires 1 n'est pas valable (chiffre de contrôle faux), veuillez vérifier !</translation>
    </message>
    <message>
        <source>BIC (Swift) ist ungültig: 8 oder 11 Zeichen (Bank, Land, Ort, Filiale)!</source>
        <translation>Le BIC (Swift) n'est pas valable : 8 ou 11 caractères (banque, pays, lieu, succursale) !</translation>
    </message>
    <message>
        <source>Verantwortlicher der Lohnverwaltung braucht einen Eintrag!</source>
        <translation>Le responsable de la gestion des salaires doit être saisi !</translation>
    </message>
    <message>
        <source>"E-Mail" des Verantwortlichen der Lohnverwaltung</source>
        <translation>"E-mail" du responsable de la gestion des salaires</translation>
    </message>
    <message>
        <source>Fehler in der Verarbeitung Mitarbeiter, Daten werden rückgängig gemacht!</source>
        <translation>Erreur lors du traitement des employés, les données sont annulées !</translation>
    </message>
    <message>
        <source>Der Mandant ist nicht gespeichert, Speichern?</source>
        <translation>Le mandant n'est pas enregistré, enregistrer ?</translation>
    </message>
</context>
<context>
    <name>lp::TMitarbeiterForm</name>
    <message>
        <source>Mitarbeiterstamm</source>
        <translation>Fichier des employés</translation>
    </message>
    <message>
        <source>Mitarbeiter-Nr</source>
        <translation>N° employé</translation>
    </message>
    <message>
        <source>Kurzbezeichnung</source>
        <translation>Désignation courte</translation>
    </message>
    <message>
        <source>Name1</source>
        <translation>Nom1</translation>
    </message>
    <message>
        <source>Name2</source>
        <translation>Nom2</translation>
    </message>
    <message>
        <source>Ansprechpartner</source>
        <translation>Personne de contact</translation>
    </message>
    <message>
        <source>Strasse</source>
        <translation>Rue</translation>
    </message>
    <message>
        <source>Nr</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Postleitzahl</source>
        <translation>NPA</translation>
    </message>
    <message>
        <source>Ort</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <source>Mitarbeiter       </source>
        <translation>Employé       </translation>
    </message>
    <message>
        <source>Bearbeiten   </source>
        <translation>Modifier   </translation>
    </message>
    <message>
        <source>Löschen      </source>
        <translation>Supprimer      </translation>
    </message>
    <message>
        <source>Drucken     </source>
        <translation>Imprimer     </translation>
    </message>
    <message>
        <source>Übernehmen in die Lohnverwaltung</source>
        <translation>Reprendre dans la gestion des salaires</translation>
    </message>
    <message>
        <source>Vorlage für Lohnabzüge</source>
        <translation>Modèle de déductions salariales</translation>
    </message>
    <message>
        <source>Lohnart</source>
        <translation>Genre de salaire</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>Ansatz %</source>
        <translation>Taux %</translation>
    </message>
    <message>
        <source>Betrag</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>AHVPflicht</source>
        <translation>Soumis AVS</translation>
    </message>
    <message>
        <source>UVGPflicht</source>
        <translation>Soumis LAA</translation>
    </message>
    <message>
        <source>Bemerkungen</source>
        <translation>Remarques</translation>
    </message>
    <message>
        <source>Basis Vorlagen einfügen </source>
        <translation>Insérer les modèles de base </translation>
    </message>
    <message>
        <source>Vorlage einfügen           </source>
        <translation>Insérer un modèle           </translation>
    </message>
    <message>
        <source>Vorlage bearbeiten       </source>
        <translation>Modifier le modèle       </translation>
    </message>
    <message>
        <source>Vorlage löschen            </source>
        <translation>Supprimer le modèle            </translation>
    </message>
    <message>
        <source>NBUV/KTG aktualisieren</source>
        <translation>Actualiser AANP/IJM</translation>
    </message>
    <message>
        <source>    Erfasst %1 Mitarbeiter</source>
        <translation>    %1 employés saisis</translation>
    </message>
    <message>
        <source>Keine Mitarbeiter vorhanden!</source>
        <translation>Aucun employé disponible !</translation>
    </message>
    <message>
        <source>Dieser Mitarbeiter befindet sich in der aktiven Lohnverwaltung, kann daher nicht gelöscht werden!</source>
        <translation>Cet employé se trouve dans la gestion des salaires active et ne peut donc pas être supprimé !</translation>
    </message>
    <message>
        <source>Diesen Datensatz wirklich löschen?</source>
        <translation>Vraiment supprimer cet enregistrement ?</translation>
    </message>
    <message>
        <source>Der Mitarbeiterstamm ist noch leer, gehen Sie zu +Neu!</source>
        <translation>Le fichier des employés est encore vide, allez à +Nouveau !</translation>
    </message>
    <message>
        <source>Sind bereits Vorlagen vorhanden!</source>
        <translation>Des modèles existent déjà !</translation>
    </message>
    <message>
        <source>Der Mitarbeiterstamm ist noch leer, gehen Sie zu + Mitabeiter!</source>
        <translation>Le fichier des employés est encore vide, allez à + Employé !</translation>
    </message>
    <message>
        <source>Mindestens eine Vorlage für Lohnabzüge/Lohnzulagen muss definiert sein!</source>
        <translation>Au moins un modèle de déductions/suppléments de salaire doit être défini !</translation>
    </message>
</context>
<context>
    <name>lp::TMitarbeiterMut</name>
    <message>
        <source>Mitarbeiter bearbeiten</source>
        <translation>Modifier l'employé</translation>
    </message>
    <message>
        <source>Mitarbeiterdaten</source>
        <translation>Données de l'employé</translation>
    </message>
    <message>
        <source> AHV-Nr *</source>
        <translation> N° AVS *</translation>
    </message>
    <message>
        <source> Leertaste = Ohne AHV-Nr.</source>
        <translation> Espace = sans n° AVS</translation>
    </message>
    <message>
        <source> Anschrift *</source>
        <translation> Titre *</translation>
    </message>
    <message>
        <source> Rentner/in</source>
        <translation> Rentier/ère</translation>
    </message>
    <message>
        <source> Name 1 *</source>
        <translation> Nom 1 *</translation>
    </message>
    <message>
        <source> Name 2</source>
        <translation> Nom 2</translation>
    </message>
    <message>
        <source> Postfach</source>
        <translation> Case postale</translation>
    </message>
    <message>
        <source> Strasse + Nr. *</source>
        <translation> Rue + n° *</translation>
    </message>
    <message>
        <source> Plz/Ortschaft *</source>
        <translation> NPA/Localité *</translation>
    </message>
    <message>
        <source> Bezeichnung *</source>
        <translation> Désignation *</translation>
    </message>
    <message>
        <source> Telefon</source>
        <translation> Téléphone</translation>
    </message>
    <message>
        <source> Mobil</source>
        <translation> Mobile</translation>
    </message>
    <message>
        <source> E-Mail</source>
        <translation> E-mail</translation>
    </message>
    <message>
        <source> Arbeitszeit *</source>
        <translation> Temps de travail *</translation>
    </message>
    <message>
        <source> Eingestellt als *</source>
        <translation> Engagé(e) comme *</translation>
    </message>
    <message>
        <source> Steuer-Nr</source>
        <translation> N° fiscal</translation>
    </message>
    <message>
        <source> Geburts-Datum</source>
        <translation> Date de naissance</translation>
    </message>
    <message>
        <source> Geburtsort</source>
        <translation> Lieu de naissance</translation>
    </message>
    <message>
        <source> Eintritt *</source>
        <translation> Entrée *</translation>
    </message>
    <message>
        <source> Austritt</source>
        <translation> Sortie</translation>
    </message>
    <message>
        <source> AHV-Abzug Freigrenze für Rentner</source>
        <translation> Franchise AVS pour rentiers</translation>
    </message>
    <message>
        <source> Lohnausweis</source>
        <translation> Certificat de salaire</translation>
    </message>
    <message>
        <source>F: Unentgeltliche Beförderung zwischen Wohn- und Arbeitsort</source>
        <translation>F : Transport gratuit entre le domicile et le lieu de travail</translation>
    </message>
    <message>
        <source>G: Kantinenverpflegung / Lunch-Checks</source>
        <translation>G : Repas à la cantine / chèques-repas</translation>
    </message>
    <message>
        <source>  Bankverbindung ( Ohne gültige IBAN inaktiv )</source>
        <translation>  Coordonnées bancaires ( inactives sans IBAN valable )</translation>
    </message>
    <message>
        <source> Iban</source>
        <translation> IBAN</translation>
    </message>
    <message>
        <source> Info's zu diesem Mitarbeiter</source>
        <translation> Infos sur cet employé</translation>
    </message>
    <message>
        <source>Quellensteuer</source>
        <translation>Impôt à la source</translation>
    </message>
    <message>
        <source> Abzug</source>
        <translation> Déduction</translation>
    </message>
    <message>
        <source> Kanton</source>
        <translation> Canton</translation>
    </message>
    <message>
        <source> Tarifcode</source>
        <translation> Code de barème</translation>
    </message>
    <message>
        <source> BFS-Gemeinde-Nr.</source>
        <translation> N° OFS de commune</translation>
    </message>
    <message>
        <source>Tarifcode "%1" ist ungültig: Tarifbuchstabe, Anzahl Kinder und Y/N für die Kirchensteuer, z.B. A0N!</source>
        <translation>Le code de barème "%1" n'est pas valable : lettre du barème, nombre d'enfants et Y/N pour l'impôt ecclésiastique, p. ex. A0N !</translation>
    </message>
    <message>
        <source>BFS-Gemeinde-Nr. braucht vier Ziffern!</source>
        <translation>Le n° OFS de commune doit avoir quatre chiffres !</translation>
    </message>
    <message>
        <source>Rentenalter ab </source>
        <translation>Âge de la retraite dès </translation>
    </message>
    <message>
        <source>Geburtsdatum fehlt: Rentner/in von Hand</source>
        <translation>Date de naissance manquante : rentier/ère à la main</translation>
    </message>
    <message>
        <source>AHV-Nr. braucht einen Eintrag!</source>
        <translation>Le n° AVS doit être saisi !</translation>
    </message>
    <message>
        <source>Anschrift braucht einen Eintrag!</source>
        <translation>Le titre doit être saisi !</translation>
    </message>
    <message>
        <source>Name 1 braucht einen Eintrag!</source>
        <translation>Le nom 1 doit être saisi !</translation>
    </message>
    <message>
        <source>Ort braucht einen Eintrag!</source>
        <translation>Le lieu doit être saisi !</translation>
    </message>
    <message>
        <source>Bezeichnung braucht einen Eintrag!</source>
        <translation>La désignation doit être saisie !</translation>
    </message>
    <message>
        <source>"E-Mail"</source>
        <translation>"E-mail"</translation>
    </message>
    <message>
        <source>Arbeitszeit braucht einen Eintrag!</source>
        <translation>Le temps de travail doit être saisi !</translation>
    </message>
    <message>
        <source>Eingestellt als braucht einen Eintrag!</source>
        <translation>Engagé(e) comme doit être saisi !</translation>
    </message>
    <message>
        <source>Eintritt braucht einen Eintrag!</source>
        <translation>L'entrée doit être saisie !</translation>
    </message>
    <message>
        <source>Eintrittsdatum darf nicht in der Zukunft liegen!</source>
        <translation>La date d'entrée ne peut pas être dans le futur !</translation>
    </message>
    <message>
        <source>Rentner braucht einen Eintrag!</source>
        <translation>Rentier doit être saisi !</translation>
    </message>
    <message>
        <source>Rentner Freigrenze braucht einen Eintrag &gt; 0 !</source>
        <translation>La franchise pour rentiers doit être saisie &gt; 0 !</translation>
    </message>
    <message>
        <source>Bankverbindung</source>
        <translation>Coordonnées bancaires</translation>
    </message>
    <message>
        <source>AHV-Nr. "%1" ist nicht in der Form 756.xxxx.xxxx.xx!</source>
        <translation>Le n° AVS "%1" n'est pas de la forme 756.xxxx.xxxx.xx !</translation>
    </message>
    <message>
        <source>AHV-Nr. "%1" hat eine falsche Prüfziffer!</source>
        <translation>Le n° AVS "%1" a un chiffre de contrôle faux !</translation>
    </message>
    <message>
        <source>Fehler in der Verarbeitung Mitarbeiter, Daten werden rückgängig gemacht!</source>
        <translation>Erreur lors du traitement des employés, les données sont annulées !</translation>
    </message>
    <message>
        <source>Dieser Mitarbeiter ist nicht gespeichert, Speichern?</source>
        <translation>Cet employé n'est pas enregistré, enregistrer ?</translation>
    </message>
</context>
<context>
    <name>lp::TQuellensteuerTarifForm</name>
    <message>
        <source>Quellensteuertarife</source>
        <translation>Barèmes de l'impôt à la source</translation>
    </message>
    <message>
        <source>Kanton</source>
        <translation>Canton</translation>
    </message>
    <message>
        <source>Gültig ab</source>
        <translation>Valable dès</translation>
    </message>
    <message>
        <source>Tarifcodes</source>
        <translation>Codes de barème</translation>
    </message>
    <message>
        <source>Zeilen</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>Eingelesen</source>
        <translation>Importé</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Tarifdatei einlesen...</source>
        <translation>Importer un fichier de barème...</translation>
    </message>
    <message>
        <source>Kanton entfernen</source>
        <translation>Retirer le canton</translation>
    </message>
    <message>
        <source>Bezugsprovision der Abrechnung</source>
        <translation>Commission de perception du décompte</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source> Kanton</source>
        <translation> Canton</translation>
    </message>
    <message>
        <source> Provision %</source>
        <translation> Commission %</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Quellensteuertarif einlesen</source>
        <translation>Importer un barème de l'impôt à la source</translation>
    </message>
    <message>
        <source>Tarifdateien (*.txt);;Alle Dateien (*)</source>
        <translation>Fichiers de barème (*.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Die Tarifdatei wurde nicht eingelesen:
</source>
        <translation>Le fichier de barème n'a pas été importé :
</translation>
    </message>
    <message>
        <source>Alle Quellensteuertarife des Kantons %1 entfernen?</source>
        <translation>Retirer tous les barèmes de l'impôt à la source du canton %1 ?</translation>
    </message>
    <message>
        <source>Fehler beim Entfernen der Quellensteuertarife, Daten werden rückgängig gemacht!</source>
        <translation>Erreur lors du retrait des barèmes de l'impôt à la source, les données sont annulées !</translation>
    </message>
    <message>
        <source>Die Bezugsprovision ist ein Prozentsatz zwischen 0 und 100!</source>
        <translation>La commission de perception est un pourcentage entre 0 et 100 !</translation>
    </message>
</context>
<context>
    <name>lp::TZeitForm</name>
    <message>
        <source>Beareitung von  Arbeitsstunden/Überstunden/Ferientage</source>
        <translation>Saisie des  heures de travail/heures suppl./jours de vacances</translation>
    </message>
    <message>
        <source>WochenTag</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Arbeitszeit</source>
        <translation>Temps de travail</translation>
    </message>
    <message>
        <source>Stunden</source>
        <translation>Heures</translation>
    </message>
    <message>
        <source>Überstunden</source>
        <translation>Heures suppl.</translation>
    </message>
    <message>
        <source>Ferien</source>
        <translation>Vacances</translation>
    </message>
    <message>
        <source>Bemerkungen</source>
        <translation>Remarques</translation>
    </message>
    <message>
        <source>Hinweis:</source>
        <translation>Remarque :</translation>
    </message>
    <message>
        <source>Markieren Sie das gewünschte Datum.</source>
        <translation>Sélectionnez la date souhaitée.</translation>
    </message>
    <message>
        <source>Arbeitsstunden einfügen       </source>
        <translation>Insérer les heures de travail       </translation>
    </message>
    <message>
        <source>Arbeits-Stunden bearbeiten  </source>
        <translation>Modifier les heures de travail  </translation>
    </message>
    <message>
        <source>Ferientag einfügen               </source>
        <translation>Insérer un jour de vacances               </translation>
    </message>
    <message>
        <source>1/2 Ferientag einfügen         </source>
        <translation>Insérer 1/2 jour de vacances         </translation>
    </message>
    <message>
        <source>Eintrag löschen                   </source>
        <translation>Supprimer l'entrée                   </translation>
    </message>
    <message>
        <source>Zurück zur Monatsabrechnung</source>
        <translation>Retour au décompte mensuel</translation>
    </message>
    <message>
        <source>Zusammenfassung Stunden/Ferien</source>
        <translation>Récapitulatif heures/vacances</translation>
    </message>
    <message>
        <source>Ferienanspruch pro Jahr</source>
        <translation>Droit aux vacances par année</translation>
    </message>
    <message>
        <source>Ferientage</source>
        <translation>Jours de vacances</translation>
    </message>
    <message>
        <source>Saldo Vorjahr</source>
        <translation>Solde année précédente</translation>
    </message>
    <message>
        <source>Monat</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Jahres-Total </source>
        <translation>Total annuel </translation>
    </message>
    <message>
        <source>Neuer Saldo </source>
        <translation>Nouveau solde </translation>
    </message>
    <message>
        <source>Nur Bearbeiten oder Löschen möglich!</source>
        <translation>Seules la modification ou la suppression sont possibles !</translation>
    </message>
    <message>
        <source> in Bearbeitung</source>
        <translation> en cours de modification</translation>
    </message>
    <message>
        <source>Nur Löschen möglich!</source>
        <translation>Seule la suppression est possible !</translation>
    </message>
    <message>
        <source>Löschen Sie zuerst den Eintrag!</source>
        <translation>Supprimez d'abord l'entrée !</translation>
    </message>
    <message>
        <source>Bitte die Lohnverwaltung öffnen und den gewünschten Lohnempfänger auswählen!</source>
        <translation>Veuillez ouvrir la gestion des salaires et choisir le salarié souhaité !</translation>
    </message>
    <message>
        <source>Übersicht Arbeitsstunden/Überstunden/Ferientage von </source>
        <translation>Aperçu heures de travail/heures suppl./jours de vacances de </translation>
    </message>
</context>
<context>
    <name>lp::TZeitMutForm</name>
    <message>
        <source>Anwendbare Operatoren: Addition und Subtration</source>
        <translation>Opérateurs applicables : addition et soustraction</translation>
    </message>
    <message>
        <source>Operatoren bei Arbeitszeit</source>
        <translation>Opérateurs pour le temps de travail</translation>
    </message>
    <message>
        <source>Überstunden</source>
        <translation>Heures supplémentaires</translation>
    </message>
    <message>
        <source>Bemerkungen</source>
        <translation>Remarques</translation>
    </message>
    <message>
        <source>Die Arbeitszeit "%1" kann nicht berechnet werden!</source>
        <translation>Le temps de travail "%1" ne peut pas être calculé !</translation>
    </message>
    <message>
        <source>'%1' ist kein gültiger Wert.</source>
        <translation>'%1' n'est pas une valeur valable.</translation>
    </message>
    <message>
        <source>Diese Änderungen sind nicht gespeichert, Speichern?</source>
        <translation>Ces modifications ne sont pas enregistrées, enregistrer ?</translation>
    </message>
</context>
<context>
    <name>lp::TZuschlagVorlageMut</name>
    <message>
        <source>Vorlagen von Zuschlägen bearbeiten</source>
        <translation>Modifier les modèles de suppléments</translation>
    </message>
    <message>
        <source> ZULAGETEXT</source>
        <translation> TEXTE DU SUPPLÉMENT</translation>
    </message>
    <message>
        <source> PROZENT %</source>
        <translation> POURCENT %</translation>
    </message>
    <message>
        <source> BEMERKUNGEN</source>
        <translation> REMARQUES</translation>
    </message>
    <message>
        <source> ZULAGETEXT braucht einen Eintrag!</source>
        <translation> TEXTE DU SUPPLÉMENT doit être saisi !</translation>
    </message>
    <message>
        <source>  PROZENT braucht einen Eintrag!</source>
        <translation>  POURCENT doit être saisi !</translation>
    </message>
    <message>
        <source>Dieser Vorlage/Zuschläge sind nicht gespeichert, Speichern?</source>
        <translation>Ce modèle/ces suppléments ne sont pas enregistrés, enregistrer ?</translation>
    </message>
</context>
</TS>