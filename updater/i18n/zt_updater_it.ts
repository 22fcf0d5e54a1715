<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>Downloader</name>
    <message>
        <source>Updater</source>
        <translation>Aggiornamento</translation>
    </message>
    <message>
        <source>Downloading updates</source>
        <translation>Download degli aggiornamenti</translation>
    </message>
    <message>
        <source>Time remaining: 0 minutes</source>
        <translation>Tempo rimanente: 0 minuti</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>%L1 bytes</source>
        <translation>%L1 byte</translation>
    </message>
    <message>
        <source>%L1 MB</source>
        <translation>%L1 MB</translation>
    </message>
    <message>
        <source>%L1 KB</source>
        <translation>%L1 KB</translation>
    </message>
    <message>
        <source>about one hour</source>
        <translation>circa un&apos;ora</translation>
    </message>
    <message>
        <source>about %L1 hours</source>
        <translation>circa %L1 ore</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minuto</translation>
    </message>
    <message>
        <source>%L1 minutes</source>
        <translation>%L1 minuti</translation>
    </message>
    <message>
        <source>%L1 seconds</source>
        <translation>%L1 secondi</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 secondo</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Time remaining</source>
        <translation>Tempo rimanente</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>sconosciuto</translation>
    </message>
    <message>
        <source>The update was refused: it is not offered over a secure (HTTPS) connection.</source>
        <translation>L&apos;aggiornamento è stato rifiutato: non è offerto tramite una connessione sicura (HTTPS).</translation>
    </message>
    <message>
        <source>Cannot execute downloaded package!</source>
        <translation>Impossibile eseguire il pacchetto scaricato!</translation>
    </message>
    <message>
        <source>The downloaded update could not be verified and has been deleted.</source>
        <translation>Non è stato possibile verificare l&apos;aggiornamento scaricato, che è stato eliminato.</translation>
    </message>
    <message>
        <source>Cannot find downloaded update!</source>
        <translation>Impossibile trovare l&apos;aggiornamento scaricato!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Download complete!</source>
        <translation>Download completato!</translation>
    </message>
    <message>
        <source>The installer will open separately</source>
        <translation>Il programma di installazione si aprirà separatamente</translation>
    </message>
    <message>
        <source>Click &quot;OK&quot; to begin installing the update</source>
        <translation>Fai clic su &quot;OK&quot; per iniziare a installare l&apos;aggiornamento</translation>
    </message>
    <message>
        <source>In order to install the update, you may need to quit the application. This is a mandatory update, exiting now will close the application</source>
        <translation>Per installare l&apos;aggiornamento potrebbe essere necessario chiudere l&apos;applicazione. Questo aggiornamento è obbligatorio: uscire ora chiuderà l&apos;applicazione</translation>
    </message>
    <message>
        <source>In order to install the update, you may need to quit the application.</source>
        <translation>Per installare l&apos;aggiornamento potrebbe essere necessario chiudere l&apos;applicazione.</translation>
    </message>
    <message>
        <source>Click the &quot;Open&quot; button to apply the update</source>
        <translation>Fai clic sul pulsante &quot;Apri&quot; per applicare l&apos;aggiornamento</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the download? This is a mandatory update, exiting now will close the application</source>
        <translation>Annullare davvero il download? Questo aggiornamento è obbligatorio: uscire ora chiuderà l&apos;applicazione</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the download?</source>
        <translation>Annullare davvero il download?</translation>
    </message>
    <message>
        <source>of</source>
        <translation>di</translation>
    </message>
    <message>
        <source>Downloading Updates</source>
        <translation>Download degli aggiornamenti</translation>
    </message>
    <message>
        <source>Time Remaining</source>
        <translation>Tempo rimanente</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>Version %1 of %2 has been released!</source>
        <translation>È stata rilasciata la versione %1 di %2!</translation>
    </message>
    <message>
        <source>Would you like to download the update now? This is a mandatory update, exiting now will close the application.</source>
        <translation>Scaricare l&apos;aggiornamento ora? Questo aggiornamento è obbligatorio: uscire ora chiuderà l&apos;applicazione.</translation>
    </message>
    <message>
        <source>Would you like to download the update now?</source>
        <translation>Scaricare l&apos;aggiornamento ora?</translation>
    </message>
    <message>
        <source>Congratulations! You are running the latest version of %1</source>
        <translation>Congratulazioni! Stai usando la versione più recente di %1</translation>
    </message>
    <message>
        <source>No updates are available for the moment</source>
        <translation>Al momento non sono disponibili aggiornamenti</translation>
    </message>
</context>
</TS>
