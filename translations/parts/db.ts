<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_CH" sourcelanguage="de_CH">
<context>
    <name>Change</name>
    <message>
        <source>Fehler in der Verarbeitung, Daten werden rückgängig gemacht!</source>
        <translation>Erreur de traitement, les données sont annulées !</translation>
    </message>
    <message>
        <source>Fehler in der Verarbeitung Mandant, Daten werden rückgängig gemacht!</source>
        <translation>Erreur de traitement de l&apos;entreprise, les données sont annulées !</translation>
    </message>
    <message>
        <source>Dieser Eintrag wurde inzwischen von einem anderen Benutzer geändert. Die Anzeige wird neu gelesen.</source>
        <translation>Cette entrée a été modifiée entre-temps par un autre utilisateur. L&apos;affichage est relu.</translation>
    </message>
</context>
<context>
    <name>DatabaseAddress</name>
    <message>
        <source>Die Einstellung DatabaseServer ist ungültig (erwartet: Rechner oder Rechner/Port).</source>
        <translation>Le paramètre DatabaseServer n&apos;est pas valable (attendu : ordinateur ou ordinateur/port).</translation>
    </message>
    <message>
        <source>Die Einstellung DatabaseServerPath fehlt (der Ordner der Jahres-Datenbanken auf dem Server).</source>
        <translation>Le paramètre DatabaseServerPath manque (le dossier des bases de données annuelles sur le serveur).</translation>
    </message>
    <message>
        <source>Der Ordner &quot;%1&quot; fehlt auf dem Datenbankserver %2, oder der Server darf darin keine Datei anlegen.

Bitte den Ordner auf dem Server anlegen (Besitzer: der Benutzer firebird) und es erneut versuchen.

Grund: %3</source>
        <translation>Le dossier &quot;%1&quot; manque sur le serveur de base de données %2, ou le serveur n&apos;a pas le droit d&apos;y créer un fichier.

Veuillez créer le dossier sur le serveur (propriétaire : l&apos;utilisateur firebird) et réessayer.

Motif : %3</translation>
    </message>
</context>
<context>
    <name>DatabaseFile</name>
    <message>
        <source>leere oder keine gewöhnliche Datei</source>
        <translation>fichier vide ou pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Datei fehlt</source>
        <translation>fichier manquant</translation>
    </message>
    <message>
        <source>die Tabellen des Lohnprogramms fehlen</source>
        <translation>les tables du programme de salaires manquent</translation>
    </message>
</context>
<context>
    <name>DatabaseSetup</name>
    <message>
        <source>AHV/IV/EO-Abzug</source>
        <translation>Déduction AVS/AI/APG</translation>
    </message>
    <message>
        <source>ALV-Abzug</source>
        <translation>Déduction AC</translation>
    </message>
    <message>
        <source>NBUV-Abzug</source>
        <translation>Déduction AANP</translation>
    </message>
    <message>
        <source>BVG-Abzug</source>
        <translation>Déduction LPP</translation>
    </message>
    <message>
        <source>Verpflegung, Unterkunft</source>
        <translation>Repas, logement</translation>
    </message>
    <message>
        <source>Privatanteil Fahrzeug</source>
        <translation>Part privée véhicule</translation>
    </message>
    <message>
        <source>Kinderzulagen</source>
        <translation>Allocations pour enfants</translation>
    </message>
    <message>
        <source>Familienzulagen</source>
        <translation>Allocations familiales</translation>
    </message>
    <message>
        <source>Mutterschaftsentschädigung</source>
        <translation>Allocation de maternité</translation>
    </message>
    <message>
        <source>EO-Taggeld</source>
        <translation>Indemnité journalière APG</translation>
    </message>
    <message>
        <source>Kranken-Taggeld</source>
        <translation>Indemnité journalière maladie</translation>
    </message>
    <message>
        <source>Unfall-Taggeld</source>
        <translation>Indemnité journalière accident</translation>
    </message>
    <message>
        <source>13. Monatslohn</source>
        <translation>13e salaire</translation>
    </message>
    <message>
        <source>Kranken-Taggeld-Abzug</source>
        <translation>Déduction IJ maladie</translation>
    </message>
    <message>
        <source>VRM (Vorruhestandsmodell)</source>
        <translation>RA (modèle de retraite anticipée)</translation>
    </message>
    <message>
        <source>Quellensteuer</source>
        <translation>Impôt à la source</translation>
    </message>
    <message>
        <source>Berufsbeitrag</source>
        <translation>Contribution professionnelle</translation>
    </message>
    <message>
        <source>Fahrspesen</source>
        <translation>Frais de déplacement</translation>
    </message>
    <message>
        <source>Reisespesen</source>
        <translation>Frais de voyage</translation>
    </message>
    <message>
        <source>Solidaritätsbeitrag GAV</source>
        <translation>Contribution de solidarité CCT</translation>
    </message>
    <message>
        <source>Sonstige Abzüge</source>
        <translation>Autres déductions</translation>
    </message>
    <message>
        <source>+ Anteil 13. Monatslohn</source>
        <translation>+ Part 13e salaire</translation>
    </message>
    <message>
        <source>+ Anteil 13./14. Monatslohn</source>
        <translation>+ Part 13e/14e salaire</translation>
    </message>
    <message>
        <source>Bei vier Wochen</source>
        <translation>Pour quatre semaines</translation>
    </message>
    <message>
        <source>Bei fünf Wochen</source>
        <translation>Pour cinq semaines</translation>
    </message>
    <message>
        <source>Bei sechs Wochen</source>
        <translation>Pour six semaines</translation>
    </message>
    <message>
        <source>Die Datenbank &quot;%1&quot; auf dem Datenbankserver kann nicht geöffnet oder angelegt werden.

Grund: %2

Einzelheiten stehen in &quot;lohnprogramm.log&quot; im Datenverzeichnis.</source>
        <translation>La base de données &quot;%1&quot; sur le serveur de base de données ne peut être ni ouverte ni créée.

Motif : %2

Les détails figurent dans &quot;lohnprogramm.log&quot; dans le répertoire des données.</translation>
    </message>
    <message>
        <source>Die Datenbank &quot;%1&quot; kann nicht geöffnet oder angelegt werden. Sie ist keine gültige Firebird-Datenbank, ist beschädigt oder nicht erreichbar.

Grund: %2

Bitte die Datei aus einer Datensicherung zurückholen oder sie umbenennen; fehlt die Datei, wird beim nächsten Start eine neue, leere Datenbank angelegt. Einzelheiten stehen in &quot;lohnprogramm.log&quot; im Datenverzeichnis.</source>
        <translation>La base de données &quot;%1&quot; ne peut être ni ouverte ni créée. Ce n&apos;est pas une base de données Firebird valable, elle est endommagée ou inaccessible.

Motif : %2

Veuillez récupérer le fichier d&apos;une sauvegarde ou le renommer ; si le fichier manque, une nouvelle base de données vide est créée au prochain démarrage. Les détails figurent dans &quot;lohnprogramm.log&quot; dans le répertoire des données.</translation>
    </message>
    <message>
        <source>Die Datei &quot;Lohn.sql&quot; kann nicht geschrieben werden: %1</source>
        <translation>Le fichier &quot;Lohn.sql&quot; ne peut pas être écrit : %1</translation>
    </message>
    <message>
        <source>Das Tabellen-Skript &quot;%1&quot; fehlt im Programmverzeichnis.</source>
        <translation>Le script de tables &quot;%1&quot; manque dans le répertoire du programme.</translation>
    </message>
    <message>
        <source>Die Datenbank &quot;%1&quot; wurde mit einer neueren Programmversion bearbeitet (Datenstand %2, dieses Programm kennt Datenstand %3). Sie wird nicht geöffnet und nicht verändert; bitte verwenden Sie die neuere Programmversion.</source>
        <translation>La base de données &quot;%1&quot; a été modifiée avec une version plus récente du programme (état des données %2, ce programme connaît l&apos;état %3). Elle n&apos;est ni ouverte ni modifiée ; veuillez utiliser la version plus récente du programme.</translation>
    </message>
    <message>
        <source>%1 (Anstellung %2), %3: %4-mal</source>
        <translation>%1 (emploi %2), %3 : %4 fois</translation>
    </message>
    <message>
        <source>Folgende Lohnabrechnungen sind mehrfach vorhanden: %1. Bitte löschen Sie die überzähligen Monate; bis dahin kann ein Monat doppelt angelegt werden.</source>
        <translation>Les décomptes de salaire suivants existent plusieurs fois : %1. Veuillez supprimer les mois en trop ; d&apos;ici là, un mois peut être créé à double.</translation>
    </message>
    <message>
        <source>Lohn</source>
        <translation>Salaire</translation>
    </message>
    <message>
        <source>Die Postleitzahlen-Liste &quot;%1&quot; fehlt im Programmverzeichnis.</source>
        <translation>La liste des numéros postaux &quot;%1&quot; manque dans le répertoire du programme.</translation>
    </message>
    <message>
        <source>Die Postleitzahlen-Liste &quot;%1&quot; kann nicht gelesen werden: %2</source>
        <translation>La liste des numéros postaux &quot;%1&quot; ne peut pas être lue : %2</translation>
    </message>
    <message>
        <source>Die Postleitzahlen-Liste &quot;%1&quot; ist ungültig: Zeile %2 ist nicht &quot;Postleitzahl Ort&quot;.</source>
        <translation>La liste des numéros postaux &quot;%1&quot; n&apos;est pas valable : la ligne %2 n&apos;est pas &quot;NPA Localité&quot;.</translation>
    </message>
    <message>
        <source>Die Postleitzahlen-Liste &quot;%1&quot; enthält keine Postleitzahlen.</source>
        <translation>La liste des numéros postaux &quot;%1&quot; ne contient aucun numéro postal.</translation>
    </message>
    <message>
        <source>Bitte die Datenbank aus einer Datensicherung zurückholen oder, wenn sie noch keine Daten enthält, die Dateien &quot;MAROLIND.FDB&quot; und &quot;Lohn.sql&quot; im Datenverzeichnis löschen; sie werden beim nächsten Start neu angelegt.</source>
        <translation>Veuillez récupérer la base de données d&apos;une sauvegarde ou, si elle ne contient encore aucune donnée, supprimer les fichiers &quot;MAROLIND.FDB&quot; et &quot;Lohn.sql&quot; dans le répertoire des données ; ils seront recréés au prochain démarrage.</translation>
    </message>
    <message>
        <source>Bitte die Datenbank aus einer Datensicherung zurückholen.</source>
        <translation>Veuillez récupérer la base de données d&apos;une sauvegarde.</translation>
    </message>
    <message>
        <source>Die Datenbank &quot;%1&quot; ist unvollständig angelegt: die Tabelle %2 enthält %3 statt %4 Einträge.

%5</source>
        <translation>La base de données &quot;%1&quot; a été créée de façon incomplète : la table %2 contient %3 entrées au lieu de %4.

%5</translation>
    </message>
    <message>
        <source>Die neue Datenbank kann nicht nach &quot;%1&quot; umbenannt werden.</source>
        <translation>La nouvelle base de données ne peut pas être renommée en &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Die Datenbank &quot;%1&quot; kann auf dem Datenbankserver nicht angelegt werden.

Grund: %2</source>
        <translation>La base de données &quot;%1&quot; ne peut pas être créée sur le serveur de base de données.

Motif : %2</translation>
    </message>
</context>
<context>
    <name>EmployerKinds</name>
    <message>
        <source>AG AHV/IV/EO</source>
        <translation>Empl. AVS/AI/APG</translation>
    </message>
    <message>
        <source>AHV/IV/EO</source>
        <translation>AVS/AI/APG</translation>
    </message>
    <message>
        <source>AG ALV</source>
        <translation>Empl. AC</translation>
    </message>
    <message>
        <source>ALV</source>
        <translation>AC</translation>
    </message>
    <message>
        <source>AG FAK</source>
        <translation>Empl. CAF</translation>
    </message>
    <message>
        <source>FAK</source>
        <translation>CAF</translation>
    </message>
    <message>
        <source>AG Verwaltungskosten</source>
        <translation>Empl. frais administratifs</translation>
    </message>
    <message>
        <source>Verwaltungskosten</source>
        <translation>Frais administratifs</translation>
    </message>
    <message>
        <source>AG BU</source>
        <translation>Empl. AP</translation>
    </message>
    <message>
        <source>BU</source>
        <translation>AP</translation>
    </message>
    <message>
        <source>AG KTG</source>
        <translation>Empl. IJM</translation>
    </message>
    <message>
        <source>KTG</source>
        <translation>IJM</translation>
    </message>
    <message>
        <source>AG BVG</source>
        <translation>Empl. LPP</translation>
    </message>
    <message>
        <source>BVG</source>
        <translation>LPP</translation>
    </message>
</context>
<context>
    <name>EngineAttachment</name>
    <message>
        <source>Das Skript enthält kein CREATE DATABASE</source>
        <translation>Le script ne contient pas de CREATE DATABASE</translation>
    </message>
    <message>
        <source>Keine Verbindung zur Datenbank</source>
        <translation>Pas de connexion à la base de données</translation>
    </message>
</context>
<context>
    <name>EngineService</name>
    <message>
        <source>Der Datenbankdienst hat nicht geantwortet</source>
        <translation>Le service de base de données n&apos;a pas répondu</translation>
    </message>
    <message>
        <source>Unverständliche Antwort des Datenbankdienstes</source>
        <translation>Réponse incompréhensible du service de base de données</translation>
    </message>
    <message>
        <source>Die Sicherungsdatei kann nicht angelegt werden: </source>
        <translation>Le fichier de sauvegarde ne peut pas être créé : </translation>
    </message>
    <message>
        <source>Die Sicherungsdatei kann nicht gespeichert werden</source>
        <translation>Le fichier de sauvegarde ne peut pas être enregistré</translation>
    </message>
    <message>
        <source>Die Sicherungsdatei kann nicht geschrieben werden: </source>
        <translation>Le fichier de sauvegarde ne peut pas être écrit : </translation>
    </message>
    <message>
        <source>Die Sicherungsdatei kann nicht gelesen werden: </source>
        <translation>Le fichier de sauvegarde ne peut pas être lu : </translation>
    </message>
    <message>
        <source>die Prüfung der ganzen Datei fand Fehler</source>
        <translation>la vérification du fichier entier a trouvé des erreurs</translation>
    </message>
</context>
<context>
    <name>PaymentQueries</name>
    <message>
        <source>Zahlungsauftrag nicht gefunden</source>
        <translation>Ordre de paiement introuvable</translation>
    </message>
</context>
<context>
    <name>ScriptRunner</name>
    <message>
        <source>Fehler im Skript &quot;%1&quot;: %2</source>
        <translation>Erreur dans le script &quot;%1&quot; : %2</translation>
    </message>
    <message>
        <source>Datei kann nicht gelesen werden: </source>
        <translation>Le fichier ne peut pas être lu : </translation>
    </message>
    <message>
        <source>Datenbank ist bereits verbunden</source>
        <translation>La base de données est déjà connectée</translation>
    </message>
    <message>
        <source>Keine Datenbank angegeben</source>
        <translation>Aucune base de données indiquée</translation>
    </message>
</context>
<context>
    <name>ServerYear</name>
    <message>
        <source>Das Abrechnungsjahr %1 kann auf dem Datenbankserver nicht angelegt werden: %2</source>
        <translation>L&apos;année de décompte %1 ne peut pas être créée sur le serveur de base de données : %2</translation>
    </message>
    <message>
        <source>kein temporärer Ordner</source>
        <translation>pas de dossier temporaire</translation>
    </message>
</context>
<context>
    <name>Sql</name>
    <message>
        <source>Keine Verbindung zur Datenbank</source>
        <translation>Pas de connexion à la base de données</translation>
    </message>
    <message>
        <source>Die Transaktion wurde bereits zurückgesetzt</source>
        <translation>La transaction a déjà été annulée</translation>
    </message>
    <message>
        <source>Das Programm wird beendet, die Änderung ist zurückgenommen</source>
        <translation>Le programme se termine, la modification est annulée</translation>
    </message>
</context>
<context>
    <name>WorkingFile</name>
    <message>
        <source>Die Datei &quot;%1&quot; ist keine lesbare Datenbank des Lohnprogramms (%2). Es wurde nichts kopiert, beide Dateien bleiben unverändert.

Bitte die Daten mit &quot;Restore&quot; aus einer Datensicherung wiederherstellen oder die beschädigte Datei aus dem Datenverzeichnis entfernen.</source>
        <translation>Le fichier &quot;%1&quot; n&apos;est pas une base de données lisible du programme de salaires (%2). Rien n&apos;a été copié, les deux fichiers restent inchangés.

Veuillez restaurer les données d&apos;une sauvegarde avec &quot;Restaurer&quot; ou retirer le fichier endommagé du répertoire des données.</translation>
    </message>
    <message>
        <source>kein gültiges Jahr</source>
        <translation>pas d&apos;année valable</translation>
    </message>
</context>
<context>
    <name>YearRegistry</name>
    <message>
        <source>Der Datenbankserver %1 ist nicht erreichbar.

Grund: %2

Bitte prüfen, ob der Server läuft und die Einstellung DatabaseServer stimmt.</source>
        <translation>Le serveur de base de données %1 n&apos;est pas accessible.

Motif : %2

Veuillez vérifier que le serveur fonctionne et que le paramètre DatabaseServer est correct.</translation>
    </message>
    <message>
        <source>Der Datenbankserver %1 lehnt die Anmeldung als SYSDBA ab.

Grund: %2

Bitte das Datenbank-Passwort (Einstellung DbPassword) prüfen.</source>
        <translation>Le serveur de base de données %1 refuse la connexion en tant que SYSDBA.

Motif : %2

Veuillez vérifier le mot de passe de la base de données (paramètre DbPassword).</translation>
    </message>
    <message>
        <source>Die Datenbank &quot;%1&quot; kann auf dem Datenbankserver nicht geöffnet werden.

Grund: %2</source>
        <translation>La base de données &quot;%1&quot; ne peut pas être ouverte sur le serveur de base de données.

Motif : %2</translation>
    </message>
    <message>
        <source>Das Jahresverzeichnis &quot;%1&quot; auf dem Datenbankserver %2 kann nicht gelesen werden.

Grund: %3</source>
        <translation>Le registre des années &quot;%1&quot; sur le serveur de base de données %2 ne peut pas être lu.

Motif : %3</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; einer abgebrochenen Anlage des Jahres %2 war nie das Jahr und ist entfernt.</source>
        <translation>Le fichier &quot;%1&quot; d&apos;une création interrompue de l&apos;année %2 n&apos;a jamais été l&apos;année et a été supprimé.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; einer abgebrochenen Anlage des Jahres %2 ist nie das Jahr und kann auf dem Server gelöscht werden (%3).</source>
        <translation>Le fichier &quot;%1&quot; d&apos;une création interrompue de l&apos;année %2 n&apos;a jamais été l&apos;année et peut être supprimé sur le serveur (%3).</translation>
    </message>
    <message>
        <source>kein Jahr in Arbeit</source>
        <translation>aucune année en cours de création</translation>
    </message>
    <message>
        <source>die neue Datenbank ist unvollständig</source>
        <translation>la nouvelle base de données est incomplète</translation>
    </message>
    <message>
        <source>Das Abrechnungsjahr %1 kann auf dem Datenbankserver nicht gelöscht werden: %2</source>
        <translation>L&apos;année de décompte %1 ne peut pas être supprimée sur le serveur de base de données : %2</translation>
    </message>
    <message>
        <source>es ist an einem anderen Arbeitsplatz geöffnet</source>
        <translation>elle est ouverte sur un autre poste de travail</translation>
    </message>
</context>
<context>
    <name>lp::Dataset</name>
    <message>
        <source>Keine SQL-Anweisung für %1</source>
        <translation>Pas d&apos;instruction SQL pour %1</translation>
    </message>
    <message>
        <source>Datenmenge kann nicht gespeichert werden (keine Tabelle)</source>
        <translation>Les données ne peuvent pas être enregistrées (pas de table)</translation>
    </message>
    <message>
        <source>Tabelle %1 hat keinen Primärschlüssel</source>
        <translation>La table %1 n&apos;a pas de clé primaire</translation>
    </message>
    <message>
        <source>%1: Zeile %2 geändert oder gelöscht</source>
        <translation>%1 : ligne %2 modifiée ou supprimée</translation>
    </message>
    <message>
        <source>Datensatz kann nicht gelöscht werden (kein Schlüssel)</source>
        <translation>L&apos;enregistrement ne peut pas être supprimé (pas de clé)</translation>
    </message>
</context>
<context>
    <name>lp::TDMClients</name>
    <message>
        <source>Fehler in der Verarbeitung Clientdaten, Daten werden rückgängig gemacht!</source>
        <translation>Erreur de traitement des données client, les données sont annulées !</translation>
    </message>
    <message>
        <source>Das Skript &quot;%1&quot; fehlt im Programmverzeichnis.</source>
        <translation>Le script &quot;%1&quot; manque dans le répertoire du programme.</translation>
    </message>
    <message>
        <source>Die Benutzerverwaltung ist nicht erreichbar, bitte versuchen Sie es später noch einmal.

</source>
        <translation>La gestion des utilisateurs n&apos;est pas accessible, veuillez réessayer plus tard.

</translation>
    </message>
    <message>
        <source>Eine Anmeldung mit diesen Daten ist nicht mehr möglich, das Programm wird beendet!</source>
        <translation>Une connexion avec ces données n&apos;est plus possible, le programme se termine !</translation>
    </message>
    <message>
        <source>Bei der Firma ist der Verantwortliche der Lohnverwaltung nicht definiert!</source>
        <translation>Le responsable de la gestion des salaires n&apos;est pas défini pour l&apos;entreprise !</translation>
    </message>
    <message>
        <source>Nachricht von </source>
        <translation>Message de </translation>
    </message>
    <message>
        <source>Guten Tag </source>
        <translation>Bonjour </translation>
    </message>
    <message>
        <source>Ihr neues Passwort lautet:</source>
        <translation>Votre nouveau mot de passe est :</translation>
    </message>
    <message>
        <source>Bitte erstellen Sie umgehend ein neues Passwort!</source>
        <translation>Veuillez créer immédiatement un nouveau mot de passe !</translation>
    </message>
    <message>
        <source>Das Tavo-Team</source>
        <translation>L&apos;équipe Tavo</translation>
    </message>
    <message>
        <source>Wird gesendet...</source>
        <translation>Envoi en cours...</translation>
    </message>
    <message>
        <source>Bitte überprüfen Sie Ihren Posteingang! Diese Nachricht ging an die E-Mail Adresse des Verantwortlichen der Lohnverwaltung!</source>
        <translation>Veuillez vérifier votre boîte de réception ! Ce message a été envoyé à l&apos;adresse e-mail du responsable de la gestion des salaires !</translation>
    </message>
    <message>
        <source>Die Nachricht mit dem neuen Passwort konnte nicht gesendet werden, das bisherige Passwort bleibt gültig.</source>
        <translation>Le message avec le nouveau mot de passe n&apos;a pas pu être envoyé, l&apos;ancien mot de passe reste valable.</translation>
    </message>
    <message>
        <source>Das Programm wird beendet!</source>
        <translation>Le programme se termine !</translation>
    </message>
    <message>
        <source>Die Anmeldung kann auf Grund eines falschen Passwortes nicht abgeschlossen werden!</source>
        <translation>La connexion ne peut pas aboutir en raison d&apos;un mot de passe erroné !</translation>
    </message>
</context>
<context>
    <name>lp::YearList</name>
    <message>
        <source>Mehrere gleiche Jahre sind ungültig, Abbruch!</source>
        <translation>Plusieurs années identiques ne sont pas valables, interruption !</translation>
    </message>
    <message>
        <source>Fehler in der Verarbeitung Jahreswechsel, Daten werden rückgängig gemacht!</source>
        <translation>Erreur de traitement du changement d&apos;année, les données sont annulées !</translation>
    </message>
    <message>
        <source>Abrechnungsjahr</source>
        <translation>Année de décompte</translation>
    </message>
</context>
</TS>
