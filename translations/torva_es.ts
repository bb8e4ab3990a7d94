<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>MaterialRules</name>
    <message>
        <source>Não é possível realizar esta operação com um Material Bloqueado</source>
        <translation>No es posible realizar esta operación con un Material Bloqueado</translation>
    </message>
    <message>
        <source>Material Bloqueado</source>
        <translation>Material Bloqueado</translation>
    </message>
    <message>
        <source>Operação não permitida. O usuário atual não possui permissão de requisitar este produto !</source>
        <translation>Operación no permitida. ¡El usuario actual no tiene permiso para requisar este producto!</translation>
    </message>
</context>
<context>
    <name>QuantityRules</name>
    <message>
        <source>Unidade medida inválida para o material informado !</source>
        <translation>¡Unidad de medida no válida para el material informado!</translation>
    </message>
</context>
<context>
    <name>TF_DetailGrid2</name>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>Grava e insere um novo registro</source>
        <translation>Graba e inserta un nuevo registro</translation>
    </message>
    <message>
        <source>&amp;Grava</source>
        <translation>&amp;Graba</translation>
    </message>
    <message>
        <source>Grava e fecha a tela</source>
        <translation>Graba y cierra la pantalla</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Cerrar la pantalla</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Agrega</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Borra</translation>
    </message>
    <message>
        <source>Deseja excluir registro?</source>
        <translation>¿Desea borrar el registro?</translation>
    </message>
    <message>
        <source>Dados alterados. Deseja gravar o registro?</source>
        <translation>Datos modificados. ¿Desea grabar el registro?</translation>
    </message>
</context>
<context>
    <name>WarehouseRules</name>
    <message>
        <source>Este material não possui Almoxarifado Central cadastrado para a empresa %1,  verifique o cadastro de Almoxarifado!</source>
        <translation>Este material no tiene Almacén Central registrado para la empresa %1, ¡verifique el registro de Almacenes!</translation>
    </message>
    <message>
        <source>Este material não possui almoxarifado cadastrado!</source>
        <translation>¡Este material no tiene almacén registrado!</translation>
    </message>
    <message>
        <source>Informe o código do material!</source>
        <translation>¡Informe el código del material!</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Almoxarifado não cadastrado ou não pertence ao material informado. Verifique o Cadastro de Materiais.</source>
        <translation>Almacén no registrado o no pertenece al material informado. Verifique el Registro de Materiales.</translation>
    </message>
    <message>
        <source>ATENÇÃO: O almoxarifado %1 não pertence a empresa %2, ou não pertence ao material %3! Por favor, verifique! </source>
        <translation>ATENCIÓN: ¡El almacén %1 no pertenece a la empresa %2, o no pertenece al material %3! ¡Por favor, verifique! </translation>
    </message>
    <message>
        <source>Operação não permitida! Almoxarifado %1 desativado para o Material %2! Verifique o cadastro de Materiais!</source>
        <translation>¡Operación no permitida! ¡Almacén %1 desactivado para el Material %2! ¡Verifique el registro de Materiales!</translation>
    </message>
</context>
<context>
    <name>requisition::StockPositionBox</name>
    <message>
        <source>Posição de Estoque</source>
        <translation>Posición de Existencias</translation>
    </message>
    <message>
        <source>Estoque Físico</source>
        <translation>Existencia Física</translation>
    </message>
    <message>
        <source>Reservado</source>
        <translation>Reservado</translation>
    </message>
    <message>
        <source>Disponível</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <source>Digite Material e Almoxarifado</source>
        <translation>Digite Material y Almacén</translation>
    </message>
    <message>
        <source>para exibir estas informações</source>
        <translation>para mostrar esta información</translation>
    </message>
</context>
<context>
    <name>requisition::TF_Item_Requisicao_Novo</name>
    <message>
        <source>Item da Saída</source>
        <translation>Ítem de la Salida</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Almoxarifado</source>
        <translation>Almacén</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Bem</source>
        <translation>Bien</translation>
    </message>
    <message>
        <source>Conta Contábil</source>
        <translation>Cuenta Contable</translation>
    </message>
    <message>
        <source>Empenho</source>
        <translation>Compromiso</translation>
    </message>
    <message>
        <source>Objeto Custo</source>
        <translation>Objeto de Costo</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Unid.</source>
        <translation>Unid.</translation>
    </message>
    <message>
        <source>Quantidade Principal</source>
        <translation>Cantidad Principal</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
</context>
</TS>
