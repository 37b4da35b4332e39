<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_CH" sourcelanguage="de_CH">
<context>
    <name>EmployerPanel</name>
    <message>
        <source>AG AHV/IV/EO</source>
        <translation>EM AVS/AI/APG</translation>
    </message>
    <message>
        <source>AG ALV</source>
        <translation>EM AC</translation>
    </message>
    <message>
        <source>AG FAK</source>
        <translation>EM CAF</translation>
    </message>
    <message>
        <source>AG Verwaltungskosten</source>
        <translation>EM Frais d&apos;administration</translation>
    </message>
    <message>
        <source>AG BU</source>
        <translation>EM AAP</translation>
    </message>
    <message>
        <source>AG KTG</source>
        <translation>EM IJM</translation>
    </message>
    <message>
        <source>AG BVG</source>
        <translation>EM LPP</translation>
    </message>
</context>
<context>
    <name>HolidayHours</name>
    <message>
        <source>%1 Stunden aus der Zeiterfassung, davon %2 Stunden Ferien/Feiertage, die im Stundenansatz bereits entschädigt sind</source>
        <translation>%1 heures de la saisie du temps, dont %2 heures de vacances/jours fériés déjà indemnisées dans le taux horaire</translation>
    </message>
</context>
<context>
    <name>PayMonth</name>
    <message>
        <source>keine Monatsabrechnung</source>
        <translation>aucun décompte mensuel</translation>
    </message>
    <message>
        <source>Monatsabrechnung ist nicht abgeschlossen</source>
        <translation>le décompte mensuel n&apos;est pas clôturé</translation>
    </message>
    <message>
        <source>IBAN ist nicht hinterlegt</source>
        <translation>IBAN non saisi</translation>
    </message>
    <message>
        <source>IBAN ist ungültig (Prüfziffer falsch)</source>
        <translation>IBAN non valable (chiffre de contrôle erroné)</translation>
    </message>
    <message>
        <source>IBAN ist eine QR-IBAN, für Lohnzahlungen braucht es die normale IBAN</source>
        <translation>l&apos;IBAN est un QR-IBAN, les versements de salaire exigent l&apos;IBAN ordinaire</translation>
    </message>
    <message>
        <source>Auszahlungsbetrag ist nicht positiv</source>
        <translation>le montant du versement n&apos;est pas positif</translation>
    </message>
    <message>
        <source>Zahlungsauftrag vom </source>
        <translation>Ordre de paiement du </translation>
    </message>
    <message>
        <source> fertiggestellt: </source>
        <translation> terminé : </translation>
    </message>
    <message>
        <source> ist abgeschlossen, die Datei fehlt: bitte im Fenster neu schreiben
</source>
        <translation> est clôturé, le fichier manque : veuillez le réécrire dans la fenêtre
</translation>
    </message>
    <message>
        <source>Unbekannter Monat </source>
        <translation>Mois inconnu </translation>
    </message>
    <message>
        <source>Das Ausführungsdatum </source>
        <translation>La date d&apos;exécution </translation>
    </message>
    <message>
        <source> liegt vor dem heutigen Tag, kein Zahlungsauftrag erstellt.
</source>
        <translation> est antérieure à aujourd&apos;hui, aucun ordre de paiement créé.
</translation>
    </message>
    <message>
        <source>Keine Bankverbindung der Firma hinterlegt, kein Zahlungsauftrag erstellt.
</source>
        <translation>Aucune relation bancaire de l&apos;entreprise saisie, aucun ordre de paiement créé.
</translation>
    </message>
    <message>
        <source> Kein Zahlungsauftrag erstellt.
</source>
        <translation> Aucun ordre de paiement créé.
</translation>
    </message>
    <message>
        <source>bereits im Zahlungsauftrag vom </source>
        <translation>déjà dans l&apos;ordre de paiement du </translation>
    </message>
    <message>
        <source>Übersprungen: </source>
        <translation>Ignoré : </translation>
    </message>
    <message>
        <source> (Anstellung </source>
        <translation> (emploi </translation>
    </message>
    <message>
        <source>Keine abgeschlossene, noch nicht bezahlte Monatsabrechnung mit IBAN im </source>
        <translation>Aucun décompte mensuel clôturé, non encore payé et avec IBAN en </translation>
    </message>
    <message>
        <source>, keine Zahlungs-Datei erstellt.
</source>
        <translation>, aucun fichier de paiement créé.
</translation>
    </message>
    <message>
        <source>Die Datei &quot;</source>
        <translation>Le fichier &quot;</translation>
    </message>
    <message>
        <source>&quot; enthält den eben abgeschlossenen Zahlungsauftrag, bitte eine andere Datei angeben. Kein Zahlungsauftrag erstellt.
</source>
        <translation>&quot; contient l&apos;ordre de paiement qui vient d&apos;être clôturé, veuillez indiquer un autre fichier. Aucun ordre de paiement créé.
</translation>
    </message>
    <message>
        <source>&quot; enthält den Zahlungsauftrag vom </source>
        <translation>&quot; contient l&apos;ordre de paiement du </translation>
    </message>
    <message>
        <source>, bitte eine andere Datei angeben. Kein Zahlungsauftrag erstellt.
</source>
        <translation>, veuillez indiquer un autre fichier. Aucun ordre de paiement créé.
</translation>
    </message>
    <message>
        <source>XML Validierungsfehler! Fehlercode:</source>
        <translation>Erreur de validation XML ! Code d&apos;erreur :</translation>
    </message>
    <message>
        <source> Fehlergrund:</source>
        <translation> Motif de l&apos;erreur :</translation>
    </message>
    <message>
        <source>Die Zahlungs-Datei &quot;%1&quot; kann nicht geschrieben werden: %2</source>
        <translation>Le fichier de paiement &quot;%1&quot; ne peut pas être écrit : %2</translation>
    </message>
    <message>
        <source>Kein Zahlungsauftrag erstellt.
</source>
        <translation>Aucun ordre de paiement créé.
</translation>
    </message>
    <message>
        <source> ist abgeschlossen, die Datei fehlt: bitte im Fenster neu schreiben (</source>
        <translation> est clôturé, le fichier manque : veuillez le réécrire dans la fenêtre (</translation>
    </message>
    <message>
        <source>Anzahl </source>
        <translation>Nombre </translation>
    </message>
    <message>
        <source>	Kontroll-Summe </source>
        <translation>	Somme de contrôle </translation>
    </message>
</context>
<context>
    <name>PaymentMessage</name>
    <message>
        <source>Pos. %1</source>
        <translation>Pos. %1</translation>
    </message>
    <message>
        <source>Kopf</source>
        <translation>En-tête</translation>
    </message>
    <message>
        <source>Hinweis: %1, %2: nicht erlaubte Zeichen durch &quot;.&quot; ersetzt</source>
        <translation>Remarque : %1, %2 : caractères non autorisés remplacés par &quot;.&quot;</translation>
    </message>
    <message>
        <source>Hinweis: %1, %2: auf %3 Zeichen gekürzt</source>
        <translation>Remarque : %1, %2 : raccourci à %3 caractères</translation>
    </message>
</context>
<context>
    <name>PaymentOrders</name>
    <message>
        <source>Einfügen nicht möglich, Monatsabrechnung ist nicht abgeschlossen!</source>
        <translation>Insertion impossible, le décompte mensuel n&apos;est pas clôturé !</translation>
    </message>
    <message>
        <source>Einfügen nicht möglich, IBAN ist nicht hinterlegt!</source>
        <translation>Insertion impossible, IBAN non saisi !</translation>
    </message>
    <message>
        <source>Einfügen nicht möglich, die IBAN des Mitarbeiters ist ungültig (Prüfziffer falsch)!</source>
        <translation>Insertion impossible, l&apos;IBAN de l&apos;employé n&apos;est pas valable (chiffre de contrôle erroné) !</translation>
    </message>
    <message>
        <source>Einfügen nicht möglich, die IBAN des Mitarbeiters ist eine QR-IBAN! Für Lohnzahlungen braucht es die normale IBAN des Kontos.</source>
        <translation>Insertion impossible, l&apos;IBAN de l&apos;employé est un QR-IBAN ! Les versements de salaire exigent l&apos;IBAN ordinaire du compte.</translation>
    </message>
    <message>
        <source>Einfügen nicht möglich, der Auszahlungsbetrag ist nicht positiv!</source>
        <translation>Insertion impossible, le montant du versement n&apos;est pas positif !</translation>
    </message>
    <message>
        <source>, bitte in &quot;Firma bearbeiten&quot; korrigieren!</source>
        <translation>, veuillez corriger sous &quot;Modifier l&apos;entreprise&quot; !</translation>
    </message>
    <message>
        <source>Die IBAN der Firma fehlt</source>
        <translation>L&apos;IBAN de l&apos;entreprise manque</translation>
    </message>
    <message>
        <source>Die IBAN der Firma (%1) ist ungültig (Prüfziffer falsch)</source>
        <translation>L&apos;IBAN de l&apos;entreprise (%1) n&apos;est pas valable (chiffre de contrôle erroné)</translation>
    </message>
    <message>
        <source>Die IBAN der Firma (%1) ist eine QR-IBAN, für Lohnzahlungen braucht es die normale IBAN des Kontos</source>
        <translation>L&apos;IBAN de l&apos;entreprise (%1) est un QR-IBAN, les versements de salaire exigent l&apos;IBAN ordinaire du compte</translation>
    </message>
    <message>
        <source>Der BIC der Firma fehlt</source>
        <translation>Le BIC de l&apos;entreprise manque</translation>
    </message>
    <message>
        <source>Der BIC der Firma (%1) ist ungültig: 8 oder 11 Zeichen (Bank, Land, Ort, Filiale)</source>
        <translation>Le BIC de l&apos;entreprise (%1) n&apos;est pas valable : 8 ou 11 caractères (banque, pays, lieu, succursale)</translation>
    </message>
    <message>
        <source>Warnung: pain.001.001.03 wird von den Banken seit dem %1 nicht mehr angenommen.</source>
        <translation>Avertissement : pain.001.001.03 n&apos;est plus accepté par les banques depuis le %1.</translation>
    </message>
    <message>
        <source>Transfer.txt kann nicht geschrieben werden: %1</source>
        <translation>Transfer.txt ne peut pas être écrit : %1</translation>
    </message>
    <message>
        <source>pain.valide.xml kann nicht geschrieben werden: %1</source>
        <translation>pain.valide.xml ne peut pas être écrit : %1</translation>
    </message>
</context>
<context>
    <name>PayrollComputation</name>
    <message>
        <source>Fehler in der Verarbeitung in der Stundentabelle, Daten werden rückgängig gemacht!</source>
        <translation>Erreur lors du traitement de la table des heures, les données sont annulées !</translation>
    </message>
</context>
<context>
    <name>PayrollMonth</name>
    <message>
        <source>Fehler in der Verarbeitung in der Basistabelle, Daten werden rückgängig gemacht!</source>
        <translation>Erreur lors du traitement de la table de base, les données sont annulées !</translation>
    </message>
    <message>
        <source>Stunden können nicht eingefügt werden, Monat bereits abgeschlossen!</source>
        <translation>Impossible d&apos;insérer des heures, mois déjà clôturé !</translation>
    </message>
    <message>
        <source>Die Lohnabrechnung für %1 wurde inzwischen von einem anderen Benutzer angelegt.</source>
        <translation>Le décompte de salaire de %1 a été créé entre-temps par un autre utilisateur.</translation>
    </message>
    <message>
        <source>Die Monatsabrechnung %1 ist bereits vorhanden, Daten werden rückgängig gemacht!</source>
        <translation>Le décompte mensuel %1 existe déjà, les données sont annulées !</translation>
    </message>
    <message>
        <source>Möchten Sie den Abzug für Herren hinzufügen?</source>
        <translation>Voulez-vous ajouter la déduction pour hommes ?</translation>
    </message>
    <message>
        <source>Möchten Sie den Abzug für Frauen hinzufügen?</source>
        <translation>Voulez-vous ajouter la déduction pour femmes ?</translation>
    </message>
    <message>
        <source>Abzüge/Zulagen können nicht eingefügt werden, Monat bereits abgeschlossen!</source>
        <translation>Impossible d&apos;insérer des déductions/allocations, mois déjà clôturé !</translation>
    </message>
    <message>
        <source>Doppelte Datensätze nicht erlaubt!</source>
        <translation>Doublons non autorisés !</translation>
    </message>
    <message>
        <source>Abzüge/Zulagen können nicht bearbeitet werden, Monat bereits abgeschlossen!</source>
        <translation>Impossible de modifier des déductions/allocations, mois déjà clôturé !</translation>
    </message>
    <message>
        <source>Abzüge/Zulagen können nicht gelöscht werden, Monat bereits abgeschlossen!</source>
        <translation>Impossible de supprimer des déductions/allocations, mois déjà clôturé !</translation>
    </message>
    <message>
        <source>Stunden können nicht gelöscht werden, Monat bereits abgeschlossen!</source>
        <translation>Impossible de supprimer des heures, mois déjà clôturé !</translation>
    </message>
    <message>
        <source>Fehler in der Verarbeitung Zuschlag, Daten werden rückgängig gemacht!</source>
        <translation>Erreur lors du traitement du supplément, les données sont annulées !</translation>
    </message>
    <message>
        <source>Monat kann nicht gelöscht werden, ist bereits abgeschlossen!</source>
        <translation>Le mois ne peut pas être supprimé, il est déjà clôturé !</translation>
    </message>
</context>
<context>
    <name>StoredWords</name>
    <message>
        <source>JANUAR</source>
        <translation>JANVIER</translation>
    </message>
    <message>
        <source>FEBRUAR</source>
        <translation>FÉVRIER</translation>
    </message>
    <message>
        <source>MÄRZ</source>
        <translation>MARS</translation>
    </message>
    <message>
        <source>APRIL</source>
        <translation>AVRIL</translation>
    </message>
    <message>
        <source>MAI</source>
        <translation>MAI</translation>
    </message>
    <message>
        <source>JUNI</source>
        <translation>JUIN</translation>
    </message>
    <message>
        <source>JULI</source>
        <translation>JUILLET</translation>
    </message>
    <message>
        <source>AUGUST</source>
        <translation>AOÛT</translation>
    </message>
    <message>
        <source>SEPTEMBER</source>
        <translation>SEPTEMBRE</translation>
    </message>
    <message>
        <source>OKTOBER</source>
        <translation>OCTOBRE</translation>
    </message>
    <message>
        <source>NOVEMBER</source>
        <translation>NOVEMBRE</translation>
    </message>
    <message>
        <source>DEZEMBER</source>
        <translation>DÉCEMBRE</translation>
    </message>
    <message>
        <source>Abzug</source>
        <translation>Déduction</translation>
    </message>
    <message>
        <source>Zulage</source>
        <translation>Allocation</translation>
    </message>
    <message>
        <source>Zeiterfassung</source>
        <translation>Saisie du temps</translation>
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
        <source>Monatslohn</source>
        <translation>Salaire mensuel</translation>
    </message>
    <message>
        <source>Stundenlohn</source>
        <translation>Salaire horaire</translation>
    </message>
    <message>
        <source>Info vorhanden</source>
        <translation>Info disponible</translation>
    </message>
    <message>
        <source>unter 18: keine AHV/ALV</source>
        <translation>moins de 18 ans : pas d&apos;AVS/AC</translation>
    </message>
</context>
<context>
    <name>TLohnDetailForm</name>
    <message>
        <source>Bitte die Lohnverwaltung öffnen und den gewünschten Lohnempfänger auswählen!</source>
        <translation>Veuillez ouvrir la gestion des salaires et choisir le salarié souhaité !</translation>
    </message>
    <message>
        <source>Keine Monatsabrechnung aktiv!</source>
        <translation>Aucun décompte mensuel actif !</translation>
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
        <source>Stunden</source>
        <translation>Heures</translation>
    </message>
    <message>
        <source>Lohnzulage-Text</source>
        <translation>Texte du supplément</translation>
    </message>
    <message>
        <source>Prozent</source>
        <translation>Pour cent</translation>
    </message>
    <message>
        <source>Stundenansatz</source>
        <translation>Taux horaire</translation>
    </message>
    <message>
        <source>Lohnzulage</source>
        <translation>Supplément</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
</context>
<context>
    <name>TLohnForm</name>
    <message>
        <source>JAN</source>
        <translation>JAN</translation>
    </message>
    <message>
        <source>FEB</source>
        <translation>FÉV</translation>
    </message>
    <message>
        <source>MRZ</source>
        <translation>MAR</translation>
    </message>
    <message>
        <source>APR</source>
        <translation>AVR</translation>
    </message>
    <message>
        <source>MAI</source>
        <translation>MAI</translation>
    </message>
    <message>
        <source>JUN</source>
        <translation>JUN</translation>
    </message>
    <message>
        <source>JUL</source>
        <translation>JUL</translation>
    </message>
    <message>
        <source>AUG</source>
        <translation>AOÛ</translation>
    </message>
    <message>
        <source>SPT</source>
        <translation>SEP</translation>
    </message>
    <message>
        <source>OKT</source>
        <translation>OCT</translation>
    </message>
    <message>
        <source>NOV</source>
        <translation>NOV</translation>
    </message>
    <message>
        <source>DEZ</source>
        <translation>DÉC</translation>
    </message>
</context>
<context>
    <name>TZahlAuftragDetailForm</name>
    <message>
        <source>Bitte speichern Sie diesen Zahlungs-Auftrag, oder brechen Sie ab!</source>
        <translation>Veuillez enregistrer cet ordre de paiement ou annuler !</translation>
    </message>
    <message>
        <source>Fehler in der Verarbeitung von Zahlungsaufträgen, Daten werden rückgängig gemacht!</source>
        <translation>Erreur lors du traitement des ordres de paiement, les données sont annulées !</translation>
    </message>
    <message>
        <source>  Zahlungsauftrag generieren</source>
        <translation>  Générer un ordre de paiement</translation>
    </message>
</context>
<context>
    <name>TZahlAuftragForm</name>
    <message>
        <source>   Verwaltung Zahlungsaufträge</source>
        <translation>   Gestion des ordres de paiement</translation>
    </message>
</context>
<context>
    <name>WithholdingTax</name>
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
        <source>Für %1 sind Kanton und Tarifcode der Quellensteuer nicht erfasst.</source>
        <translation>Pour %1, le canton et le code de barème de l&apos;impôt à la source ne sont pas saisis.</translation>
    </message>
    <message>
        <source>Für %1 %2 ist kein Quellensteuertarif für %3 eingelesen.</source>
        <translation>Pour %1 %2, aucun barème d&apos;impôt à la source n&apos;est importé pour %3.</translation>
    </message>
</context>
<context>
    <name>XmlValidate</name>
    <message>
        <source>Zeile %1: %2</source>
        <translation>Ligne %1 : %2</translation>
    </message>
    <message>
        <source>Schema &quot;%1&quot; kann nicht gelesen werden</source>
        <translation>Le schéma &quot;%1&quot; ne peut pas être lu</translation>
    </message>
    <message>
        <source>Validate XML Error (%1), Reason: %2</source>
        <translation>Erreur de validation XML (%1), motif : %2</translation>
    </message>
    <message>
        <source>Schema kann nicht gelesen werden</source>
        <translation>Le schéma ne peut pas être lu</translation>
    </message>
    <message>
        <source>Validierung fehlgeschlagen</source>
        <translation>La validation a échoué</translation>
    </message>
    <message>
        <source>Datei &quot;%1&quot; kann nicht gelesen werden</source>
        <translation>Le fichier &quot;%1&quot; ne peut pas être lu</translation>
    </message>
</context>
<context>
    <name>lp::EmployerPanel</name>
    <message>
        <source>Arbeitgeber</source>
        <translation>Employeur</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
</context>
<context>
    <name>lp::TAbrInfoForm</name>
    <message>
        <source>Info zu dieser Abrechnung bearbeiten</source>
        <translation>Modifier l&apos;info de ce décompte</translation>
    </message>
    <message>
        <source>Info zu diesem Lohnausweis bearbeiten</source>
        <translation>Modifier l&apos;info de ce certificat de salaire</translation>
    </message>
    <message>
        <source>Mitarbeiter Info übernehmen</source>
        <translation>Reprendre l&apos;info de l&apos;employé</translation>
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
        <source>Fehler in der Verarbeitung von Infos, Daten werden rückgängig gemacht!</source>
        <translation>Erreur lors du traitement des infos, les données sont annulées !</translation>
    </message>
    <message>
        <source>Diese Informationen sind nicht gespeichert, Speichern?</source>
        <translation>Ces informations ne sont pas enregistrées, enregistrer ?</translation>
    </message>
</context>
<context>
    <name>lp::TLohnDetailForm</name>
    <message>
        <source>Firma: </source>
        <translation>Entreprise : </translation>
    </message>
    <message>
        <source> Mitarbeiter/in:</source>
        <translation> Employé(e) :</translation>
    </message>
    <message>
        <source>Aktive Abrechnung</source>
        <translation>Décompte actif</translation>
    </message>
    <message>
        <source>Schnelländerung</source>
        <translation>Modification rapide</translation>
    </message>
    <message>
        <source>  Monatsabrechnungen  </source>
        <translation>  Décomptes mensuels  </translation>
    </message>
    <message>
        <source>  Stundenverwaltung    </source>
        <translation>  Gestion des heures    </translation>
    </message>
    <message>
        <source>  Zulagen/Abzüge          </source>
        <translation>  Allocations/Déductions          </translation>
    </message>
    <message>
        <source>  Drucken vorbereiten  </source>
        <translation>  Préparer l&apos;impression  </translation>
    </message>
    <message>
        <source>Aktive Abrechnung: </source>
        <translation>Décompte actif : </translation>
    </message>
    <message>
        <source>Monat</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Jahr</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Monatslohn</source>
        <translation>Salaire mensuel</translation>
    </message>
    <message>
        <source>St</source>
        <translation>St</translation>
    </message>
    <message>
        <source>Freigrenze</source>
        <translation>Franchise</translation>
    </message>
    <message>
        <source>Bemerkungen</source>
        <translation>Remarques</translation>
    </message>
    <message>
        <source>Abrechnung</source>
        <translation>Décompte</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Info Abrechnung</source>
        <translation>Info décompte</translation>
    </message>
    <message>
        <source>  Freigrenze Rentner aktiv/deaktiv</source>
        <translation>  Franchise rentier activée/désactivée</translation>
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
        <source>Übersicht Zulagen/Abzüge</source>
        <translation>Aperçu allocations/déductions</translation>
    </message>
    <message>
        <source>Übersicht Stunden</source>
        <translation>Aperçu des heures</translation>
    </message>
    <message>
        <source>Übersicht Zuschläge + Ferienenschädigung/+ Anteil 13. Monatslohn/+ Feiertagsentschädigung</source>
        <translation>Aperçu suppléments + indemnité de vacances/+ part du 13e salaire/+ indemnité de jours fériés</translation>
    </message>
    <message>
        <source>Stunden</source>
        <translation>Heures</translation>
    </message>
    <message>
        <source>Einfügen</source>
        <translation>Insérer</translation>
    </message>
    <message>
        <source>Löschen           </source>
        <translation>Supprimer           </translation>
    </message>
    <message>
        <source>Stunden aus Zeiterfassung  </source>
        <translation>Heures de la saisie du temps  </translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Lohn-Zuschläge bearbeiten</source>
        <translation>Modifier les suppléments</translation>
    </message>
    <message>
        <source>Lohnabzüge/Lohnzulagen in Prozent oder Betrag</source>
        <translation>Déductions/allocations en pour cent ou en montant</translation>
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
        <source>Ansatz %</source>
        <translation>Taux %</translation>
    </message>
    <message>
        <source>Betrag</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>BEMERKUNGEN</source>
        <translation>REMARQUES</translation>
    </message>
    <message>
        <source>Lohnberechnung gemäss Lohnabzüge oder Lohnzulagen</source>
        <translation>Calcul du salaire selon déductions ou allocations</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Calc</source>
        <translation>Calc</translation>
    </message>
    <message>
        <source>Abrechnung neu durchrechnen</source>
        <translation>Recalculer le décompte</translation>
    </message>
    <message>
        <source>Keine weiteren Monate zum Berechnen vorhanden!</source>
        <translation>Plus aucun mois à calculer !</translation>
    </message>
    <message>
        <source>Dieser Mitarbeiter wurde neu in diesem Jahr in die Lohnliste aufgenommen! Möglicherweise werden nicht alle Monate angezeigt.</source>
        <translation>Cet employé a été ajouté à la liste des salaires cette année ! Il se peut que tous les mois ne soient pas affichés.</translation>
    </message>
    <message>
        <source>Monat kann nicht gelöscht werden, ist bereits abgeschlossen!</source>
        <translation>Le mois ne peut pas être supprimé, il est déjà clôturé !</translation>
    </message>
    <message>
        <source>Möchten Sie diese Monatsabrechnung wirklich löschen?</source>
        <translation>Voulez-vous vraiment supprimer ce décompte mensuel ?</translation>
    </message>
    <message>
        <source>Keine aktiven Abrechnungen vorhanden!</source>
        <translation>Aucun décompte actif !</translation>
    </message>
    <message>
        <source>Abzüge/Zulagen können nicht eingefügt werden, Monat bereits abgeschlossen!</source>
        <translation>Impossible d&apos;insérer des déductions/allocations, mois déjà clôturé !</translation>
    </message>
    <message>
        <source>Bitte zuerst eine Monatsabrechnung erstellen!</source>
        <translation>Veuillez d&apos;abord créer un décompte mensuel !</translation>
    </message>
    <message>
        <source>Doppelte Datensätze nicht erlaubt!</source>
        <translation>Doublons non autorisés !</translation>
    </message>
    <message>
        <source>Abzüge/Zulagen können nicht gelöscht werden, Monat bereits abgeschlossen!</source>
        <translation>Impossible de supprimer des déductions/allocations, mois déjà clôturé !</translation>
    </message>
    <message>
        <source>Abzüge/Zulagen können nicht bearbeitet werden, Monat bereits abgeschlossen!</source>
        <translation>Impossible de modifier des déductions/allocations, mois déjà clôturé !</translation>
    </message>
    <message>
        <source>Diese Monatsabrechnung wurde mit Monatslohn abgerechnet, Stundeneintrag nicht möglich!</source>
        <translation>Ce décompte mensuel est établi au salaire mensuel, saisie d&apos;heures impossible !</translation>
    </message>
    <message>
        <source>Stunden braucht einen Wert!</source>
        <translation>Les heures nécessitent une valeur !</translation>
    </message>
    <message>
        <source>Stunden können nicht eingefügt werden, Monat bereits abgeschlossen!</source>
        <translation>Impossible d&apos;insérer des heures, mois déjà clôturé !</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist kein gültiger Wert.</source>
        <translation>&apos;%1&apos; n&apos;est pas une valeur valable.</translation>
    </message>
    <message>
        <source>Diese Monatsabrechnung wurde mit Monatslohn abgerechnet, Löschen nicht möglich!</source>
        <translation>Ce décompte mensuel est établi au salaire mensuel, suppression impossible !</translation>
    </message>
    <message>
        <source>Stunden können nicht gelöscht werden, Monat bereits abgeschlossen!</source>
        <translation>Impossible de supprimer des heures, mois déjà clôturé !</translation>
    </message>
    <message>
        <source>Diese Monatsabrechnung wurde mit Monatslohn abgerechnet, Stunden aus Zeiterfassung nicht möglich!</source>
        <translation>Ce décompte mensuel est établi au salaire mensuel, heures de la saisie du temps impossibles !</translation>
    </message>
    <message>
        <source>Keine Stunden in der Zeiterfassung!</source>
        <translation>Aucune heure dans la saisie du temps !</translation>
    </message>
    <message>
        <source>Die Stunden der Zeiterfassung (%1) sind in dieser Abrechnung bereits eingefügt. Durch die aktuellen Stunden der Zeiterfassung (%2) ersetzen?</source>
        <translation>Les heures de la saisie du temps (%1) sont déjà insérées dans ce décompte. Les remplacer par les heures actuelles de la saisie du temps (%2) ?</translation>
    </message>
    <message>
        <source>Alle Stunden der Zeiterfassung wurden eingefügt!</source>
        <translation>Toutes les heures de la saisie du temps ont été insérées !</translation>
    </message>
    <message>
        <source>Diese Monatsabrechnung wurde mit Monatslohn abgerechnet, Zuschläge nicht möglich!</source>
        <translation>Ce décompte mensuel est établi au salaire mensuel, suppléments impossibles !</translation>
    </message>
</context>
<context>
    <name>lp::TLohnForm</name>
    <message>
        <source>Lohnverwaltung/Angestellte</source>
        <translation>Gestion des salaires/Employés</translation>
    </message>
    <message>
        <source>ANSTELLUNG</source>
        <translation>EMPLOI</translation>
    </message>
    <message>
        <source>BEZEICHNUNG</source>
        <translation>DÉSIGNATION</translation>
    </message>
    <message>
        <source>ABRECHNUNG</source>
        <translation>DÉCOMPTE</translation>
    </message>
    <message>
        <source>LOHN</source>
        <translation>SALAIRE</translation>
    </message>
    <message>
        <source>STDLOHN</source>
        <translation>SAL. HOR.</translation>
    </message>
    <message>
        <source>JAHR</source>
        <translation>ANNÉE</translation>
    </message>
    <message>
        <source>Mitarbeiter hinzufügen</source>
        <translation>Ajouter un employé</translation>
    </message>
    <message>
        <source>Bearbeiten  </source>
        <translation>Modifier  </translation>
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
        <source>Monatsabrechnungen freigeben</source>
        <translation>Valider les décomptes mensuels</translation>
    </message>
    <message>
        <source>Übernehmen für Abrechnungen</source>
        <translation>Reprendre pour les décomptes</translation>
    </message>
    <message>
        <source>    In der Datenbank befinden sich nun %1 Datensätze.</source>
        <translation>    La base de données contient maintenant %1 enregistrements.</translation>
    </message>
    <message>
        <source>Die Lohnverwaltung ist noch leer, gehen Sie zu + Mitabeiter hinzufügen!</source>
        <translation>La gestion des salaires est encore vide, allez à + Ajouter un employé !</translation>
    </message>
    <message>
        <source>In der Lohnverwaltung ist der Ferienanspruch nicht definiert, bearbeiten!</source>
        <translation>Le droit aux vacances n&apos;est pas défini dans la gestion des salaires, veuillez le modifier !</translation>
    </message>
    <message>
        <source>In der Lohnverwaltung ist der Abrechnung nicht definiert, bearbeiten!</source>
        <translation>Le décompte n&apos;est pas défini dans la gestion des salaires, veuillez le modifier !</translation>
    </message>
    <message>
        <source>In der Lohnverwaltung ist der Stundenansatz nicht definiert, bearbeiten!</source>
        <translation>Le taux horaire n&apos;est pas défini dans la gestion des salaires, veuillez le modifier !</translation>
    </message>
    <message>
        <source>In der Lohnverwaltung ist der Lohneinheit nicht definiert, bearbeiten!</source>
        <translation>L&apos;unité de salaire n&apos;est pas définie dans la gestion des salaires, veuillez la modifier !</translation>
    </message>
    <message>
        <source>Löschen nicht möglich, Lohndaten vorhanden!</source>
        <translation>Suppression impossible, des données salariales existent !</translation>
    </message>
    <message>
        <source>Diesen Datensatz wirklich löschen?</source>
        <translation>Voulez-vous vraiment supprimer cet enregistrement ?</translation>
    </message>
    <message>
        <source>Fehler, Daten werden rückgängig gemacht!</source>
        <translation>Erreur, les données sont annulées !</translation>
    </message>
</context>
<context>
    <name>lp::TMonatAuswahlForm</name>
    <message>
        <source>Monatsauswahl</source>
        <translation>Choix du mois</translation>
    </message>
    <message>
        <source>Monat</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>lp::TZahlAuftragDetailForm</name>
    <message>
        <source>Neu</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Neuen Auftrag erstellen</source>
        <translation>Créer un nouvel ordre</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Auftrag öffnen</source>
        <translation>Ouvrir l&apos;ordre</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Auftrag speichern</source>
        <translation>Enregistrer l&apos;ordre</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Auftrag abbrechen</source>
        <translation>Annuler l&apos;ordre</translation>
    </message>
    <message>
        <source>Neu durchrechnen</source>
        <translation>Recalculer</translation>
    </message>
    <message>
        <source>Auftrag neu durchrechnen</source>
        <translation>Recalculer l&apos;ordre</translation>
    </message>
    <message>
        <source>Zahlungs-Datei erstellen</source>
        <translation>Créer le fichier de paiement</translation>
    </message>
    <message>
        <source>pain.001.001.09 (aktuell)</source>
        <translation>pain.001.001.09 (actuel)</translation>
    </message>
    <message>
        <source>pain.001.001.03 (bisher)</source>
        <translation>pain.001.001.03 (ancien)</translation>
    </message>
    <message>
        <source>Version der Zahlungs-Datei</source>
        <translation>Version du fichier de paiement</translation>
    </message>
    <message>
        <source>Hilfe bei  Zahlungsauftrag generieren</source>
        <translation>Aide pour  générer un ordre de paiement</translation>
    </message>
    <message>
        <source>Hinweis </source>
        <translation>Remarque </translation>
    </message>
    <message>
        <source>Zahlungsauftrag</source>
        <translation>Ordre de paiement</translation>
    </message>
    <message>
        <source>Message-Nummer</source>
        <translation>Numéro de message</translation>
    </message>
    <message>
        <source>Erstellung-Datum</source>
        <translation>Date de création</translation>
    </message>
    <message>
        <source>Valuta-Datum</source>
        <translation>Date de valeur</translation>
    </message>
    <message>
        <source>Hausbank</source>
        <translation>Banque</translation>
    </message>
    <message>
        <source>Zahlungspflichtiger</source>
        <translation>Débiteur</translation>
    </message>
    <message>
        <source>BIC / SWIFT</source>
        <translation>BIC / SWIFT</translation>
    </message>
    <message>
        <source>Sammelbuchung</source>
        <translation>Écriture collective</translation>
    </message>
    <message>
        <source>Angestellte/Lohnbezüger</source>
        <translation>Employés/Salariés</translation>
    </message>
    <message>
        <source>Bezeichnung</source>
        <translation>Désignation</translation>
    </message>
    <message>
        <source>Einfügen</source>
        <translation>Insérer</translation>
    </message>
    <message>
        <source>Einzelne Abrechnung hinzufügen</source>
        <translation>Ajouter un décompte</translation>
    </message>
    <message>
        <source>Für Zahlungsauftrag generierte Löhne</source>
        <translation>Salaires générés pour l&apos;ordre de paiement</translation>
    </message>
    <message>
        <source>Valuta</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Monat</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Plz</source>
        <translation>NPA</translation>
    </message>
    <message>
        <source>Ort</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <source>Iban</source>
        <translation>IBAN</translation>
    </message>
    <message>
        <source>Betrag</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Kontroll-Summe</source>
        <translation>Somme de contrôle</translation>
    </message>
    <message>
        <source>Ohne Detail-Daten kann nicht gespeichert werden!</source>
        <translation>Impossible d&apos;enregistrer sans données de détail !</translation>
    </message>
    <message>
        <source>Fehler beim Löschen des Auftrages!</source>
        <translation>Erreur lors de la suppression de l&apos;ordre !</translation>
    </message>
    <message>
        <source>Nicht abgeschlossene Lohnabrechnungen können nicht eingefügt werden!</source>
        <translation>Les décomptes de salaire non clôturés ne peuvent pas être insérés !</translation>
    </message>
    <message>
        <source>Bitte neuen Zahlauftrag erstellen!</source>
        <translation>Veuillez créer un nouvel ordre de paiement !</translation>
    </message>
    <message>
        <source>Diese Abrechnung ist bereits im Auftrag, trotzdem einfügen?</source>
        <translation>Ce décompte est déjà dans l&apos;ordre, l&apos;insérer quand même ?</translation>
    </message>
    <message>
        <source>Diese Abrechnung ist bereits im Zahlungsauftrag vom %1, trotzdem einfügen?</source>
        <translation>Ce décompte est déjà dans l&apos;ordre de paiement du %1, l&apos;insérer quand même ?</translation>
    </message>
    <message>
        <source>Das Valuta-Datum %1 liegt vor dem heutigen Tag, die Bank führt den Auftrag so nicht aus. Trotzdem fortfahren?</source>
        <translation>La date de valeur %1 est antérieure à aujourd&apos;hui, la banque n&apos;exécutera pas l&apos;ordre ainsi. Continuer quand même ?</translation>
    </message>
    <message>
        <source>Haben Sie das Erstellungs-Datum überprüft? Valuta-Datum sollte an einem Werktag sein.</source>
        <translation>Avez-vous vérifié la date de création ? La date de valeur doit tomber un jour ouvrable.</translation>
    </message>
    <message>
        <source>XML-Datei speichern</source>
        <translation>Enregistrer le fichier XML</translation>
    </message>
    <message>
        <source>XML-Dateien (*.xml);;Alle Dateien (*)</source>
        <translation>Fichiers XML (*.xml);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Die Zahlungs-Datei kann nicht gespeichert werden: %1</source>
        <translation>Le fichier de paiement ne peut pas être enregistré : %1</translation>
    </message>
    <message>
        <source>Möchten Sie diesen Zahl-Auftrag abschliessen?</source>
        <translation>Voulez-vous clôturer cet ordre de paiement ?</translation>
    </message>
    <message>
        <source>XML Validierungsfehler!</source>
        <translation>Erreur de validation XML !</translation>
    </message>
    <message>
        <source>Fehlercode:</source>
        <translation>Code d&apos;erreur :</translation>
    </message>
    <message>
        <source>Fehlergrund:</source>
        <translation>Motif de l&apos;erreur :</translation>
    </message>
    <message>
        <source>Folgende Angaben wurden für die Zahlungs-Datei angepasst:</source>
        <translation>Les indications suivantes ont été adaptées pour le fichier de paiement :</translation>
    </message>
</context>
<context>
    <name>lp::TZahlAuftragForm</name>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Valuta-Datum</source>
        <translation>Date de valeur</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Sammel-Buchung</source>
        <translation>Écriture coll.</translation>
    </message>
    <message>
        <source>Hausbank</source>
        <translation>Banque</translation>
    </message>
    <message>
        <source>Zahlunspflichtiger</source>
        <translation>Débiteur</translation>
    </message>
    <message>
        <source>Iban</source>
        <translation>IBAN</translation>
    </message>
    <message>
        <source>Summe</source>
        <translation>Somme</translation>
    </message>
    <message>
        <source>St</source>
        <translation>St</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Dieser Zahlungs-Auftrag ist bereits abgeschlossen, möchten Sie diesen nochmals bearbeiten?</source>
        <translation>Cet ordre de paiement est déjà clôturé, voulez-vous le modifier à nouveau ?</translation>
    </message>
    <message>
        <source>Diesen Datensatz wirklich löschen?</source>
        <translation>Voulez-vous vraiment supprimer cet enregistrement ?</translation>
    </message>
    <message>
        <source>Fehler beim Löschen des Auftrages!</source>
        <translation>Erreur lors de la suppression de l&apos;ordre !</translation>
    </message>
</context>
<context>
    <name>lp::TZuschlagForm</name>
    <message>
        <source>Verwaltung von Zuschlägen beim Stundenlohn</source>
        <translation>Gestion des suppléments pour le salaire horaire</translation>
    </message>
    <message>
        <source>Stundenansatz ohne Zuschläge</source>
        <translation>Taux horaire sans suppléments</translation>
    </message>
    <message>
        <source>Vorlagen für Zuschläge</source>
        <translation>Modèles de suppléments</translation>
    </message>
    <message>
        <source>Zulagetext</source>
        <translation>Texte du supplément</translation>
    </message>
    <message>
        <source>Bemerkungen</source>
        <translation>Remarques</translation>
    </message>
    <message>
        <source>Prozent</source>
        <translation>Pour cent</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>hinzufügen   </source>
        <translation>ajouter   </translation>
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
        <source>Übernehmen in die Zuschläge</source>
        <translation>Reprendre dans les suppléments</translation>
    </message>
    <message>
        <source>Multi-Select möglich</source>
        <translation>Sélection multiple possible</translation>
    </message>
    <message>
        <source>Zuschläge Übersicht</source>
        <translation>Aperçu des suppléments</translation>
    </message>
    <message>
        <source>Zuschläge bearbeiten</source>
        <translation>Modifier les suppléments</translation>
    </message>
    <message>
        <source>Lohnzulage-Text</source>
        <translation>Texte du supplément</translation>
    </message>
    <message>
        <source>Stundenansatz</source>
        <translation>Taux horaire</translation>
    </message>
    <message>
        <source>Lohnzulage</source>
        <translation>Supplément</translation>
    </message>
    <message>
        <source>Speichern   </source>
        <translation>Enregistrer   </translation>
    </message>
    <message>
        <source>Aktualisieren und Verlassen</source>
        <translation>Actualiser et quitter</translation>
    </message>
    <message>
        <source>Zuschläge können nur mit der Abrechnung Stundenlohn hinzugefügt werden!</source>
        <translation>Les suppléments ne peuvent être ajoutés qu&apos;avec le décompte au salaire horaire !</translation>
    </message>
    <message>
        <source>Zuschläge können nur mit der Abrechnung Stundenlohn bearbeitet werden!</source>
        <translation>Les suppléments ne peuvent être modifiés qu&apos;avec le décompte au salaire horaire !</translation>
    </message>
    <message>
        <source>Zuschläge können nur mit der Abrechnung Stundenlohn gelöscht werden!</source>
        <translation>Les suppléments ne peuvent être supprimés qu&apos;avec le décompte au salaire horaire !</translation>
    </message>
    <message>
        <source>Der Stundenansatz ist nicht gespeichert, Speichern?</source>
        <translation>Le taux horaire n&apos;est pas enregistré, enregistrer ?</translation>
    </message>
    <message>
        <source>Für die aktuelle Monatsabrechnung erfolgt eine Neuberechnung der Stundenlöhne!</source>
        <translation>Les salaires horaires du décompte mensuel actuel sont recalculés !</translation>
    </message>
</context>
</TS>
