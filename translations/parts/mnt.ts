<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_CH" sourcelanguage="de_CH">
<context>
    <name>Archive</name>
    <message>
        <source>Eintrag %1 ist größer als im Archiv angegeben</source>
        <translation>L&apos;entrée %1 est plus grande qu&apos;indiqué dans l&apos;archive</translation>
    </message>
    <message>
        <source>Eintrag %1 hat keine Grössenangabe</source>
        <translation>L&apos;entrée %1 n&apos;indique pas de taille</translation>
    </message>
    <message>
        <source>Eintrag %1 ist unvollständig</source>
        <translation>L&apos;entrée %1 est incomplète</translation>
    </message>
    <message>
        <source>Eintrag %1 ist beschädigt</source>
        <translation>L&apos;entrée %1 est endommagée</translation>
    </message>
    <message>
        <source>%1: unvollständig</source>
        <translation>%1: incomplète</translation>
    </message>
    <message>
        <source>%1: nicht erreichbar (%2)</source>
        <translation>%1: inaccessible (%2)</translation>
    </message>
    <message>
        <source>Die Jahresliste kann nicht geschrieben werden</source>
        <translation>La liste des années ne peut pas être écrite</translation>
    </message>
    <message>
        <source>%1 kann nicht ersetzt werden: %2</source>
        <translation>%1 ne peut pas être remplacé: %2</translation>
    </message>
    <message>
        <source>Ordner %1 kann nicht angelegt werden: %2</source>
        <translation>Le dossier %1 ne peut pas être créé: %2</translation>
    </message>
    <message>
        <source>Unzulässiger Eintrag im Archiv: %1</source>
        <translation>Entrée non admise dans l&apos;archive: %1</translation>
    </message>
    <message>
        <source>Verschlüsselter Eintrag im Archiv: %1</source>
        <translation>Entrée chiffrée dans l&apos;archive: %1</translation>
    </message>
    <message>
        <source>Verknüpfung oder Sonderdatei im Archiv: %1</source>
        <translation>Lien ou fichier spécial dans l&apos;archive: %1</translation>
    </message>
    <message>
        <source>Doppelter Eintrag im Archiv: %1</source>
        <translation>Entrée en double dans l&apos;archive: %1</translation>
    </message>
    <message>
        <source>Das Archiv ist keine Datensicherung dieses Programms (&quot;Jahr.txt&quot; fehlt)</source>
        <translation>L&apos;archive n&apos;est pas une sauvegarde de ce programme (&quot;Jahr.txt&quot; manque)</translation>
    </message>
    <message>
        <source>Das Archiv enthält kein gültiges &quot;%1&quot;</source>
        <translation>L&apos;archive ne contient pas de &quot;%1&quot; valable</translation>
    </message>
    <message>
        <source>Das Archiv enthält eine ungültige Jahresliste (&quot;Jahr.txt&quot;, Zeile %1)</source>
        <translation>L&apos;archive contient une liste des années non valable (&quot;Jahr.txt&quot;, ligne %1)</translation>
    </message>
    <message>
        <source>Das Archiv enthält eine ungültige Sitzungsmarke (&quot;Sitzung.txt&quot;)</source>
        <translation>L&apos;archive contient une marque de session non valable (&quot;Sitzung.txt&quot;)</translation>
    </message>
    <message>
        <source>Das Jahr %1 kann nicht wiederhergestellt werden: %2</source>
        <translation>L&apos;année %1 ne peut pas être restaurée: %2</translation>
    </message>
    <message>
        <source>Das Jahr %1 kann nicht gesichert werden: %2</source>
        <translation>L&apos;année %1 ne peut pas être sauvegardée: %2</translation>
    </message>
    <message>
        <source>Das Abrechnungsjahr %1 kann auf dem Datenbankserver nicht wiederhergestellt werden: %2</source>
        <translation>L&apos;année de décompte %1 ne peut pas être restaurée sur le serveur de base de données: %2</translation>
    </message>
    <message>
        <source>es ist an einem anderen Arbeitsplatz geöffnet</source>
        <translation>elle est ouverte sur un autre poste de travail</translation>
    </message>
    <message>
        <source>der Ordner für die bisherigen Daten kann nicht angelegt werden</source>
        <translation>le dossier des données précédentes ne peut pas être créé</translation>
    </message>
    <message>
        <source>Das Archiv kann nicht gelesen werden (%1)</source>
        <translation>L&apos;archive ne peut pas être lue (%1)</translation>
    </message>
    <message>
        <source>Bitte wählen Sie zuerst ein Verzeichnis!</source>
        <translation>Veuillez d&apos;abord choisir un répertoire!</translation>
    </message>
    <message>
        <source>Dies ist ein Festplatten-Verzeichnis, bitte erstellen Sie ein neuen Ordner, der für Sie eindeutig und unverwechselbar ist!</source>
        <translation>Ceci est un répertoire du disque, veuillez créer un nouveau dossier, clairement reconnaissable pour vous!</translation>
    </message>
    <message>
        <source>Bitte wählen Sie für die Datensicherung nicht das Verzeichnis, das gesichert werden soll!</source>
        <translation>Veuillez ne pas choisir pour la sauvegarde le répertoire qui doit être sauvegardé!</translation>
    </message>
    <message>
        <source>Das Verzeichnis %1 existiert nicht</source>
        <translation>Le répertoire %1 n&apos;existe pas</translation>
    </message>
    <message>
        <source>Im Verzeichnis %1 kann nicht geschrieben werden</source>
        <translation>Impossible d&apos;écrire dans le répertoire %1</translation>
    </message>
    <message>
        <source>Die Sicherung enthielte keine Jahresdatenbank, es wurde keine erstellt</source>
        <translation>La sauvegarde ne contiendrait aucune base de données annuelle, aucune n&apos;a été créée</translation>
    </message>
    <message>
        <source> (nicht lesbar: %1)</source>
        <translation> (illisible: %1)</translation>
    </message>
    <message>
        <source> (nicht auf dem Datenbankserver: %1)</source>
        <translation> (pas sur le serveur de base de données: %1)</translation>
    </message>
    <message>
        <source> (kein Jahr in der Jahresliste, bitte das Jahr mit --year angeben)</source>
        <translation> (aucune année dans la liste des années, veuillez indiquer l&apos;année avec --year)</translation>
    </message>
    <message>
        <source>Die Zugriffsrechte des Archivs können nicht gesetzt werden</source>
        <translation>Les droits d&apos;accès de l&apos;archive ne peuvent pas être définis</translation>
    </message>
    <message>
        <source>Prüfung des Archivs: </source>
        <translation>Contrôle de l&apos;archive: </translation>
    </message>
    <message>
        <source>Das Archiv enthält nicht alle Dateien</source>
        <translation>L&apos;archive ne contient pas tous les fichiers</translation>
    </message>
    <message>
        <source>Das Archiv kann nicht gespeichert werden</source>
        <translation>L&apos;archive ne peut pas être enregistrée</translation>
    </message>
    <message>
        <source>Das Archiv kann nicht umbenannt werden: </source>
        <translation>L&apos;archive ne peut pas être renommée: </translation>
    </message>
    <message>
        <source>Das Archiv braucht %1 MB, auf dem Datenträger des Datenverzeichnisses sind nur %2 MB frei</source>
        <translation>L&apos;archive nécessite %1 Mo, le support du répertoire des données n&apos;a que %2 Mo de libre</translation>
    </message>
    <message>
        <source>Im Datenverzeichnis kann nicht geschrieben werden</source>
        <translation>Impossible d&apos;écrire dans le répertoire des données</translation>
    </message>
    <message>
        <source>Ordner %1 kann nicht angelegt werden</source>
        <translation>Le dossier %1 ne peut pas être créé</translation>
    </message>
    <message>
        <source>Ordner für %1 kann nicht angelegt werden</source>
        <translation>Le dossier pour %1 ne peut pas être créé</translation>
    </message>
    <message>
        <source>%1 kann nicht geschrieben werden: %2</source>
        <translation>%1 ne peut pas être écrit: %2</translation>
    </message>
    <message>
        <source>Die Daten können nicht gespeichert werden</source>
        <translation>Les données ne peuvent pas être enregistrées</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Die Datensicherung ist fehlgeschlagen: </source>
        <translation>La sauvegarde a échoué: </translation>
    </message>
    <message>
        <source>Nicht gesichert (Verknüpfung oder Sonderdatei): </source>
        <translation>Non sauvegardé (lien ou fichier spécial): </translation>
    </message>
    <message>
        <source>Nicht gesichert (nicht auf dem Datenbankserver): Jahr </source>
        <translation>Non sauvegardé (pas sur le serveur de base de données): année </translation>
    </message>
    <message>
        <source>Nicht gesichert (nicht lesbar): Jahr </source>
        <translation>Non sauvegardé (illisible): année </translation>
    </message>
    <message>
        <source>Die Wiederherstellung ist fehlgeschlagen: </source>
        <translation>La restauration a échoué: </translation>
    </message>
    <message>
        <source>Jahr </source>
        <translation>Année </translation>
    </message>
    <message>
        <source>Dateien </source>
        <translation>Fichiers </translation>
    </message>
    <message>
        <source>Ordner </source>
        <translation>Dossiers </translation>
    </message>
    <message>
        <source>Ersetzte Dateien: </source>
        <translation>Fichiers remplacés: </translation>
    </message>
</context>
<context>
    <name>lp::ContactPanel</name>
    <message>
        <source>Ihr Name*</source>
        <translation>Votre nom*</translation>
    </message>
    <message>
        <source>Ihre E-Mail*</source>
        <translation>Votre e-mail*</translation>
    </message>
    <message>
        <source>Ihr Ort*</source>
        <translation>Votre localité*</translation>
    </message>
    <message>
        <source>Ihre Nachricht*</source>
        <translation>Votre message*</translation>
    </message>
    <message>
        <source>Wird gesendet...</source>
        <translation>Envoi en cours...</translation>
    </message>
    <message>
        <source>Senden</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Bitte Namen eingeben!</source>
        <translation>Veuillez saisir le nom!</translation>
    </message>
    <message>
        <source>Bitte E-Mail eingeben!</source>
        <translation>Veuillez saisir l&apos;e-mail!</translation>
    </message>
    <message>
        <source>Bitte Ort eingeben!</source>
        <translation>Veuillez saisir la localité!</translation>
    </message>
    <message>
        <source>Bitte Nachricht eingeben!</source>
        <translation>Veuillez saisir le message!</translation>
    </message>
    <message>
        <source>&quot;Ihre E-Mail&quot;</source>
        <translation>&quot;Votre e-mail&quot;</translation>
    </message>
    <message>
        <source>Die Nachricht konnte nicht gesendet werden, bitte später nochmals versuchen.</source>
        <translation>Le message n&apos;a pas pu être envoyé, veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>Ihre Nachricht wurde gesendet. Wir werden uns so schnell wie möglich bei Ihnen melden!</source>
        <translation>Votre message a été envoyé. Nous vous contacterons dans les plus brefs délais!</translation>
    </message>
</context>
<context>
    <name>lp::TBackupForm</name>
    <message>
        <source>Datensicherung</source>
        <translation>Sauvegarde des données</translation>
    </message>
    <message>
        <source>Mit Hilfe dieser Funktion erstellen Sie eine Sicherungskopie aller Abrechnungsjahre.</source>
        <translation>Cette fonction vous permet de créer une copie de sauvegarde de toutes les années de décompte.</translation>
    </message>
    <message>
        <source>Die Sicherungskopie wird in ein Zip-Archiv komprimiert.</source>
        <translation>La copie de sauvegarde est comprimée dans une archive zip.</translation>
    </message>
    <message>
        <source>Bitte bestimmen Sie das Verzeichnis, in welchem die Sicherungskopie angelegt werden soll:</source>
        <translation>Veuillez choisir le répertoire dans lequel la copie de sauvegarde doit être créée:</translation>
    </message>
    <message>
        <source>Durchsuchen</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Explorer öffnen</source>
        <translation>Ouvrir l&apos;explorateur</translation>
    </message>
    <message>
        <source>Sichern</source>
        <translation>Sauvegarder</translation>
    </message>
    <message>
        <source>Datensicherung starten</source>
        <translation>Lancer la sauvegarde</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Bitte bestimmen Sie, in welchem Verzeichnis die Sicherungskopie angelegt werden soll:</source>
        <translation>Veuillez choisir dans quel répertoire la copie de sauvegarde doit être créée:</translation>
    </message>
    <message>
        <source>Die Datensicherung ist fehlgeschlagen: </source>
        <translation>La sauvegarde a échoué: </translation>
    </message>
    <message>
        <source>Die Datensicherung </source>
        <translation>La sauvegarde </translation>
    </message>
    <message>
        <source> wurde erstellt.</source>
        <translation> a été créée.</translation>
    </message>
    <message>
        <source>

Nicht gesichert (Verknüpfungen oder Sonderdateien): </source>
        <translation>

Non sauvegardé (liens ou fichiers spéciaux): </translation>
    </message>
    <message>
        <source>

Nicht gesichert (nicht auf dem Datenbankserver): </source>
        <translation>

Non sauvegardé (pas sur le serveur de base de données): </translation>
    </message>
    <message>
        <source>

Nicht gesichert (nicht lesbar): Jahr </source>
        <translation>

Non sauvegardé (illisible): année </translation>
    </message>
    <message>
        <source>; Jahr </source>
        <translation>; année </translation>
    </message>
</context>
<context>
    <name>lp::TDatenRestoreForm</name>
    <message>
        <source>Abgeschlossene Lohnabrechnungen</source>
        <translation>Décomptes de salaire clôturés</translation>
    </message>
    <message>
        <source>Wählen Sie den Monat aus, der freigegeben werden soll!</source>
        <translation>Choisissez le mois à valider!</translation>
    </message>
    <message>
        <source>Freigeben</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>Verlassen</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>In diesem Monat wurden keine Lohnabrechnungen gemacht, keine Freigabe möglich!</source>
        <translation>Aucun décompte de salaire n&apos;a été établi ce mois-ci, validation impossible!</translation>
    </message>
    <message>
        <source>Die Monatsabrechnung %1 von %2 ist bereits im abgeschlossenen Zahlungsauftrag vom %3 bezahlt. Trotzdem freigeben?</source>
        <translation>Le décompte mensuel %1 de %2 est déjà payé dans l&apos;ordre de paiement clôturé du %3. Valider quand même?</translation>
    </message>
    <message>
        <source>Fehler in der Verarbeitung Monatsfreigabe, Daten werden rückgängig gemacht!</source>
        <translation>Erreur lors de la validation du mois, les données sont rétablies!</translation>
    </message>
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
</context>
<context>
    <name>lp::TDownlaodForm</name>
    <message>
        <source>Tavo-Download Service</source>
        <translation>Tavo - Service de téléchargement</translation>
    </message>
    <message>
        <source>Marolind-Update Service</source>
        <translation>Marolind - Service de mise à jour</translation>
    </message>
    <message>
        <source>Download Starten</source>
        <translation>Lancer le téléchargement</translation>
    </message>
    <message>
        <source>Download ist gestartet, bitte warten...</source>
        <translation>Le téléchargement a commencé, veuillez patienter...</translation>
    </message>
    <message>
        <source>Download abgeschlossen!</source>
        <translation>Téléchargement terminé!</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht ersetzt werden.</source>
        <translation>Le fichier %1 ne peut pas être remplacé.</translation>
    </message>
    <message>
        <source>Möchten Sie die neue Version installieren?</source>
        <translation>Voulez-vous installer la nouvelle version?</translation>
    </message>
    <message>
        <source>Neue Version </source>
        <translation>La nouvelle version </translation>
    </message>
    <message>
        <source> ist vorhanden. </source>
        <translation> est disponible. </translation>
    </message>
    <message>
        <source>Kein Update-Server eingestellt</source>
        <translation>Aucun serveur de mise à jour n&apos;est configuré</translation>
    </message>
    <message>
        <source>Ob ein Programm-Update vorhanden ist, ist zur Zeit nicht möglich!</source>
        <translation>Impossible de vérifier pour le moment si une mise à jour du programme est disponible!</translation>
    </message>
    <message>
        <source>Neues Update ist vorhanden, installieren?</source>
        <translation>Une nouvelle mise à jour est disponible, l&apos;installer?</translation>
    </message>
    <message>
        <source>Aktuelle Version: </source>
        <translation>Version actuelle: </translation>
    </message>
    <message>
        <source> | Neue Update Version: </source>
        <translation> | Nouvelle version de mise à jour: </translation>
    </message>
    <message>
        <source>Diese Version: </source>
        <translation>Cette version: </translation>
    </message>
    <message>
        <source> wird aktualisiert!</source>
        <translation> est mise à jour!</translation>
    </message>
    <message>
        <source>Das Update ist nicht vom Hersteller signiert und wird nicht installiert.</source>
        <translation>La mise à jour n&apos;est pas signée par le fabricant et ne sera pas installée.</translation>
    </message>
    <message>
        <source>Das Lohnprogramm ist als Paket installiert; Updates kommen über die Paketverwaltung des Systems.</source>
        <translation>Le programme de salaires est installé en tant que paquet; les mises à jour passent par le gestionnaire de paquets du système.</translation>
    </message>
</context>
<context>
    <name>lp::TRestoreForm</name>
    <message>
        <source>Datenwiederherstellung</source>
        <translation>Restauration des données</translation>
    </message>
    <message>
        <source>Mit Hilfe dieser Funktion lesen Sie die Daten einer Sicherungskopie ein.</source>
        <translation>Cette fonction vous permet de lire les données d&apos;une copie de sauvegarde.</translation>
    </message>
    <message>
        <source>Bitte bestimmen Sie die Sicherungskopie, die eingelesen werden soll:</source>
        <translation>Veuillez choisir la copie de sauvegarde à lire:</translation>
    </message>
    <message>
        <source>Durchsuchen</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Bei der Datenrücksicherung werden die Daten vom Verzeichnis das Sie ausgewählt haben </source>
        <translation>Lors de la restauration, les données du répertoire que vous avez choisi </translation>
    </message>
    <message>
        <source>in das Programm&quot; Tavo-Lohn&quot; zurückgeschrieben.</source>
        <translation>sont réécrites dans le programme &quot;Tavo-Lohn&quot;.</translation>
    </message>
    <message>
        <source>ACHTUNG: Alle Daten vom &quot;Tavo-Lohn&quot;  werden überschrieben.</source>
        <translation>ATTENTION: toutes les données de &quot;Tavo-Lohn&quot; seront écrasées.</translation>
    </message>
    <message>
        <source>Wiederherstellen</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Zip-Dateien (*.zip);;Alle Dateien (*)</source>
        <translation>Fichiers zip (*.zip);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Die Wiederherstellung ist fehlgeschlagen: Es wurde keine Sicherungskopie gewählt.</source>
        <translation>La restauration a échoué: aucune copie de sauvegarde n&apos;a été choisie.</translation>
    </message>
    <message>
        <source>Die Wiederherstellung ist fehlgeschlagen: </source>
        <translation>La restauration a échoué: </translation>
    </message>
    <message>
        <source>keine</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>Die Sicherungskopie vom %1 enthält die Abrechnungsjahre: %2.

Dateien, die auch in der Sicherungskopie sind, werden ersetzt; die bisherigen werden in einen Ordner &quot;Vor_Wiederherstellung_...&quot; im Datenverzeichnis verschoben. Alle anderen Dateien bleiben unverändert.%3

Wiederherstellen?</source>
        <translation>La copie de sauvegarde du %1 contient les années de décompte: %2.

Les fichiers qui se trouvent aussi dans la copie de sauvegarde sont remplacés; les fichiers actuels sont déplacés dans un dossier &quot;Vor_Wiederherstellung_...&quot; du répertoire des données. Tous les autres fichiers restent inchangés.%3

Restaurer?</translation>
    </message>
    <message>
        <source>

Die Jahresdatenbanken auf dem Datenbankserver werden erst ersetzt, wenn alle Jahre wiederhergestellt sind; dazu darf kein anderer Arbeitsplatz ein Jahr geöffnet haben.</source>
        <translation>

Les bases de données annuelles du serveur de base de données ne sont remplacées qu&apos;une fois toutes les années restaurées; aucun autre poste de travail ne doit alors avoir une année ouverte.</translation>
    </message>
    <message>
        <source>Die Wiederherstellung wurde erfolgreich durchgeführt. Das Programm wird nun beendet!</source>
        <translation>La restauration a été effectuée avec succès. Le programme va maintenant se fermer!</translation>
    </message>
    <message>
        <source>

Die ersetzten Dateien liegen im Ordner &quot;%1&quot;.</source>
        <translation>

Les fichiers remplacés se trouvent dans le dossier &quot;%1&quot;.</translation>
    </message>
</context>
</TS>
