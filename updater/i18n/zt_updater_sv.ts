<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>Downloader</name>
    <message>
        <source>Updater</source>
        <translation>Uppdatering</translation>
    </message>
    <message>
        <source>Downloading updates</source>
        <translation>Hämtar uppdateringar</translation>
    </message>
    <message>
        <source>Time remaining: 0 minutes</source>
        <translation>Återstående tid: 0 minuter</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppa</translation>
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
        <translation>ungefär en timme</translation>
    </message>
    <message>
        <source>about %L1 hours</source>
        <translation>ungefär %L1 timmar</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minut</translation>
    </message>
    <message>
        <source>%L1 minutes</source>
        <translation>%L1 minuter</translation>
    </message>
    <message>
        <source>%L1 seconds</source>
        <translation>%L1 sekunder</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 sekund</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Time remaining</source>
        <translation>Återstående tid</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>okänd</translation>
    </message>
    <message>
        <source>The update was refused: it is not offered over a secure (HTTPS) connection.</source>
        <translation>Uppdateringen avvisades: den erbjuds inte via en säker (HTTPS) anslutning.</translation>
    </message>
    <message>
        <source>Cannot execute downloaded package!</source>
        <translation>Det hämtade paketet kan inte köras!</translation>
    </message>
    <message>
        <source>The downloaded update could not be verified and has been deleted.</source>
        <translation>Den hämtade uppdateringen kunde inte verifieras och har tagits bort.</translation>
    </message>
    <message>
        <source>Cannot find downloaded update!</source>
        <translation>Den hämtade uppdateringen hittades inte!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Download complete!</source>
        <translation>Hämtningen är klar!</translation>
    </message>
    <message>
        <source>The installer will open separately</source>
        <translation>Installationsprogrammet öppnas separat</translation>
    </message>
    <message>
        <source>Click &quot;OK&quot; to begin installing the update</source>
        <translation>Klicka på &quot;OK&quot; för att börja installera uppdateringen</translation>
    </message>
    <message>
        <source>In order to install the update, you may need to quit the application. This is a mandatory update, exiting now will close the application</source>
        <translation>För att installera uppdateringen kan du behöva avsluta programmet. Detta är en obligatorisk uppdatering; avslutar du nu stängs programmet</translation>
    </message>
    <message>
        <source>In order to install the update, you may need to quit the application.</source>
        <translation>För att installera uppdateringen kan du behöva avsluta programmet.</translation>
    </message>
    <message>
        <source>Click the &quot;Open&quot; button to apply the update</source>
        <translation>Klicka på knappen &quot;Öppna&quot; för att tillämpa uppdateringen</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the download? This is a mandatory update, exiting now will close the application</source>
        <translation>Vill du verkligen avbryta hämtningen? Detta är en obligatorisk uppdatering; avslutar du nu stängs programmet</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the download?</source>
        <translation>Vill du verkligen avbryta hämtningen?</translation>
    </message>
    <message>
        <source>of</source>
        <translation>av</translation>
    </message>
    <message>
        <source>Downloading Updates</source>
        <translation>Hämtar uppdateringar</translation>
    </message>
    <message>
        <source>Time Remaining</source>
        <translation>Återstående tid</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Okänd</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>Version %1 of %2 has been released!</source>
        <translation>Version %1 av %2 har släppts!</translation>
    </message>
    <message>
        <source>Would you like to download the update now? This is a mandatory update, exiting now will close the application.</source>
        <translation>Vill du hämta uppdateringen nu? Detta är en obligatorisk uppdatering; avslutar du nu stängs programmet.</translation>
    </message>
    <message>
        <source>Would you like to download the update now?</source>
        <translation>Vill du hämta uppdateringen nu?</translation>
    </message>
    <message>
        <source>Congratulations! You are running the latest version of %1</source>
        <translation>Grattis! Du använder den senaste versionen av %1</translation>
    </message>
    <message>
        <source>No updates are available for the moment</source>
        <translation>Inga uppdateringar är tillgängliga just nu</translation>
    </message>
</context>
</TS>
