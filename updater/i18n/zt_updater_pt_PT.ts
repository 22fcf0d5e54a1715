<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>Downloader</name>
    <message>
        <source>Updater</source>
        <translation>Atualizador</translation>
    </message>
    <message>
        <source>Downloading updates</source>
        <translation>A transferir atualizações</translation>
    </message>
    <message>
        <source>Time remaining: 0 minutes</source>
        <translation>Tempo restante: 0 minutos</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>%L1 bytes</source>
        <translation>%L1 bytes</translation>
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
        <translation>cerca de uma hora</translation>
    </message>
    <message>
        <source>about %L1 hours</source>
        <translation>cerca de %L1 horas</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minuto</translation>
    </message>
    <message>
        <source>%L1 minutes</source>
        <translation>%L1 minutos</translation>
    </message>
    <message>
        <source>%L1 seconds</source>
        <translation>%L1 segundos</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 segundo</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Time remaining</source>
        <translation>Tempo restante</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconhecido</translation>
    </message>
    <message>
        <source>The update was refused: it is not offered over a secure (HTTPS) connection.</source>
        <translation>A atualização foi recusada: não é disponibilizada através de uma ligação segura (HTTPS).</translation>
    </message>
    <message>
        <source>Cannot execute downloaded package!</source>
        <translation>Não é possível executar o pacote transferido!</translation>
    </message>
    <message>
        <source>The downloaded update could not be verified and has been deleted.</source>
        <translation>Não foi possível verificar a atualização transferida, que foi eliminada.</translation>
    </message>
    <message>
        <source>Cannot find downloaded update!</source>
        <translation>Não foi possível encontrar a atualização transferida!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Download complete!</source>
        <translation>Transferência concluída!</translation>
    </message>
    <message>
        <source>The installer will open separately</source>
        <translation>O instalador será aberto separadamente</translation>
    </message>
    <message>
        <source>Click &quot;OK&quot; to begin installing the update</source>
        <translation>Clique em &quot;OK&quot; para começar a instalar a atualização</translation>
    </message>
    <message>
        <source>In order to install the update, you may need to quit the application. This is a mandatory update, exiting now will close the application</source>
        <translation>Para instalar a atualização, poderá ter de sair da aplicação. Esta é uma atualização obrigatória; sair agora fechará a aplicação</translation>
    </message>
    <message>
        <source>In order to install the update, you may need to quit the application.</source>
        <translation>Para instalar a atualização, poderá ter de sair da aplicação.</translation>
    </message>
    <message>
        <source>Click the &quot;Open&quot; button to apply the update</source>
        <translation>Clique no botão &quot;Abrir&quot; para aplicar a atualização</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the download? This is a mandatory update, exiting now will close the application</source>
        <translation>Tem a certeza de que pretende cancelar a transferência? Esta é uma atualização obrigatória; sair agora fechará a aplicação</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the download?</source>
        <translation>Tem a certeza de que pretende cancelar a transferência?</translation>
    </message>
    <message>
        <source>of</source>
        <translation>de</translation>
    </message>
    <message>
        <source>Downloading Updates</source>
        <translation>A transferir atualizações</translation>
    </message>
    <message>
        <source>Time Remaining</source>
        <translation>Tempo restante</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>Version %1 of %2 has been released!</source>
        <translation>A versão %1 de %2 foi lançada!</translation>
    </message>
    <message>
        <source>Would you like to download the update now? This is a mandatory update, exiting now will close the application.</source>
        <translation>Pretende transferir a atualização agora? Esta é uma atualização obrigatória; sair agora fechará a aplicação.</translation>
    </message>
    <message>
        <source>Would you like to download the update now?</source>
        <translation>Pretende transferir a atualização agora?</translation>
    </message>
    <message>
        <source>Congratulations! You are running the latest version of %1</source>
        <translation>Parabéns! Está a utilizar a versão mais recente de %1</translation>
    </message>
    <message>
        <source>No updates are available for the moment</source>
        <translation>De momento não há atualizações disponíveis</translation>
    </message>
</context>
</TS>
