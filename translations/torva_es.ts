<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>ChargingRules</name>
    <message>
        <source>Conta Contábil</source>
        <translation>Cuenta Contable</translation>
    </message>
    <message>
        <source>Empenho</source>
        <translation>Compromiso</translation>
    </message>
    <message>
        <source>Empenho Desativado!!</source>
        <translation>¡¡Compromiso desactivado!!</translation>
    </message>
    <message>
        <source> não cadastrado ou não permitido para o usuário!</source>
        <translation> no registrado o no permitido para el usuario!</translation>
    </message>
    <message>
        <source>Objeto de Custo não localizado ou não Ativo no Cadastro de Funcionário &quot;Objetos de Custo&quot;</source>
        <translation>Objeto de Costo no encontrado o no activo en el Registro de Empleados &quot;Objetos de Costo&quot;</translation>
    </message>
    <message>
        <source>Objeto de Custo não localizado ou não Ativo Grupo Objeto Empenho Material</source>
        <translation>Objeto de Costo no encontrado o no activo en Grupo Objeto Compromiso Material</translation>
    </message>
    <message>
        <source>ATENÇÃO: O Bem não foi localizado !</source>
        <translation>ATENCIÓN: ¡El Bien no fue encontrado!</translation>
    </message>
    <message>
        <source>ATENÇÃO: O Bem encontra-se Inativo no sistema. Verifique!</source>
        <translation>ATENCIÓN: El Bien está inactivo en el sistema. ¡Verifique!</translation>
    </message>
</context>
<context>
    <name>ItemLookups</name>
    <message>
        <source>Informe o código do material!</source>
        <translation>¡Informe el código del material!</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
</context>
<context>
    <name>ItemSaveChecks</name>
    <message>
        <source>Quantidade de estoque insuficiente! (Saldo Estoque: %1; Reservado: %2; Disponível: %3)</source>
        <translation>¡Cantidad en existencia insuficiente! (Saldo Existencia: %1; Reservado: %2; Disponible: %3)</translation>
    </message>
    <message>
        <source>Atenção! Quantidade não informada!</source>
        <translation>¡Atención! ¡Cantidad no informada!</translation>
    </message>
    <message>
        <source>É obrigatório a escolha de um bem.!</source>
        <translation>¡Es obligatorio elegir un bien.!</translation>
    </message>
    <message>
        <source>É obrigatório a escolha um Material.!</source>
        <translation>¡Es obligatorio elegir un Material.!</translation>
    </message>
    <message>
        <source>Unidade medida inválida para o material informado !</source>
        <translation>¡Unidad de medida inválida para el material informado!</translation>
    </message>
    <message>
        <source>Operação não permitida. O usuário atual não possui permissão de requisitar este produto !</source>
        <translation>Operación no permitida. ¡El usuario actual no tiene permiso para requisitar este producto!</translation>
    </message>
    <message>
        <source>Empenho inválido !</source>
        <translation>¡Compromiso inválido!</translation>
    </message>
    <message>
        <source>Empenho inválido para o material e objeto de custo informado !</source>
        <translation>¡Compromiso inválido para el material y objeto de costo informados!</translation>
    </message>
    <message>
        <source>Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! </source>
        <translation>¡Objeto de Costo no permitido para esta Cuenta Contable! ¡Verificar Tabla de Prorrateo! </translation>
    </message>
    <message>
        <source>Atenção! Para este tipo de movimentação escolhida, é obrigatório informar o Objeto de Custo!</source>
        <translation>¡Atención! ¡Para este tipo de movimiento elegido es obligatorio informar el Objeto de Costo!</translation>
    </message>
    <message>
        <source>Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano de Contas! </source>
        <translation>¡Cuenta Contable inválida, no perteneciente a la empresa o no visible en el Módulo Financiero! ¡Es necesario configurarla en el registro del Plan de Cuentas! </translation>
    </message>
    <message>
        <source>Não é possível realizar esta operação com um material bloqueado !</source>
        <translation>¡No es posible realizar esta operación con un material bloqueado!</translation>
    </message>
    <message>
        <source>Código do Material inválido! </source>
        <translation>¡Código de Material inválido! </translation>
    </message>
    <message>
        <source>ATENÇÃO: O almoxarifado informado não está cadastrado para este material, verifique o cadastro de Materiais. !</source>
        <translation>ATENCIÓN: El almacén informado no está registrado para este material, verifique el registro de Materiales. !</translation>
    </message>
</context>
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
    <message>
        <source>Operação não permitida. O usuário atual não possui permissão de incluir registros !</source>
        <translation>Operación no permitida. ¡El usuario actual no tiene permiso para incluir registros!</translation>
    </message>
    <message>
        <source>Operação não permitida. O usuário atual não possui permissão de excluir registros !</source>
        <translation>Operación no permitida. ¡El usuario actual no tiene permiso para borrar registros!</translation>
    </message>
</context>
<context>
    <name>requisition::TF_Consulta_Estoque</name>
    <message>
        <source>Custo Médio</source>
        <translation>Costo Promedio</translation>
    </message>
    <message>
        <source>Saldo</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Consumo Médio por semana</source>
        <translation>Consumo Promedio por semana</translation>
    </message>
    <message>
        <source>Cobertura semanas</source>
        <translation>Cobertura en semanas</translation>
    </message>
    <message>
        <source>Classificação XYZ</source>
        <translation>Clasificación XYZ</translation>
    </message>
    <message>
        <source>Período Utilização</source>
        <translation>Período de Utilización</translation>
    </message>
    <message>
        <source>Identificação</source>
        <translation>Identificación</translation>
    </message>
    <message>
        <source>Família</source>
        <translation>Familia</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Almoxarifado</source>
        <translation>Almacén</translation>
    </message>
    <message>
        <source>Endereçamento</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Und</source>
        <translation>Und</translation>
    </message>
    <message>
        <source>Consulta de Estoque</source>
        <translation>Consulta de Existencias</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>&amp;Gráfico</source>
        <translation>&amp;Gráfico</translation>
    </message>
</context>
<context>
    <name>requisition::TF_Grafico_Distribuicao_Estoque</name>
    <message>
        <source>Gráfico de Distribuição do Estoque</source>
        <translation>Gráfico de Distribución de las Existencias</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Sair do programa</source>
        <translation>Salir del programa</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <source>Imprime gráfico</source>
        <translation>Imprime el gráfico</translation>
    </message>
    <message>
        <source>Estoque</source>
        <translation>Existencias</translation>
    </message>
    <message>
        <source>Não foi possível imprimir: nenhuma impressora disponível.</source>
        <translation>No fue posible imprimir: ninguna impresora disponible.</translation>
    </message>
</context>
<context>
    <name>HeaderRules</name>
    <message>
        <source>Solicitante não cadastrado, por favor informe o solicitante novamente ! </source>
        <translation>Solicitante no registrado, ¡por favor informe el solicitante nuevamente! </translation>
    </message>
    <message>
        <source>Tipo Movimentação não cadastrada ! </source>
        <translation>¡Tipo de movimiento no registrado! </translation>
    </message>
    <message>
        <source>ATENÇÃO: Deve ser informada um tipo de movimentação de operação = "Saída" ! </source>
        <translation>ATENCIÓN: ¡Debe informarse un tipo de movimiento de operación = "Salida"! </translation>
    </message>
    <message>
        <source>ATENÇÃO: Deve ser informada um tipo de movimentação com classificação = "Requisição" ! </source>
        <translation>ATENCIÓN: ¡Debe informarse un tipo de movimiento con clasificación = "Requisición"! </translation>
    </message>
    <message>
        <source>ATENÇÃO: Deve ser informado o Documento Integração! </source>
        <translation>ATENCIÓN: ¡Debe informarse el Documento de Integración! </translation>
    </message>
    <message>
        <source>Atenção!</source>
        <translation>¡Atención!</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>O campo data deve ser preenchido!</source>
        <translation>¡El campo fecha debe completarse!</translation>
    </message>
    <message>
        <source>O campo solicitante deve ser preenchido!</source>
        <translation>¡El campo solicitante debe completarse!</translation>
    </message>
    <message>
        <source>O campo Movimentação deve ser preenchido!</source>
        <translation>¡El campo Movimiento debe completarse!</translation>
    </message>
    <message>
        <source>Atenção!</source>
        <translation>¡Atención!</translation>
    </message>
</context>
<context>
    <name>TF_EntryGrid2</name>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>Cria um novo registro</source>
        <translation>Crea un nuevo registro</translation>
    </message>
    <message>
        <source>&amp;Visualiza</source>
        <translation>&amp;Visualiza</translation>
    </message>
    <message>
        <source>&amp;Altera</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>Altera o registro corrente</source>
        <translation>Modifica el registro actual</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Borra</translation>
    </message>
    <message>
        <source>Exclui o registro corrente</source>
        <translation>Excluye el registro actual</translation>
    </message>
    <message>
        <source>&amp;Filtro</source>
        <translation>&amp;Filtro</translation>
    </message>
    <message>
        <source>Filtra os dados</source>
        <translation>Filtra los datos</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <source>Imprime relatório de conferência</source>
        <translation>Imprime el informe de conferencia</translation>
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
        <source>Permissões</source>
        <translation>Permisos</translation>
    </message>
    <message>
        <source>Listagem </source>
        <translation>Listado </translation>
    </message>
</context>
<context>
    <name>requisition::TF_Requisicao_Material_Novo</name>
    <message>
        <source>Saída de Materiais</source>
        <translation>Salida de Materiales</translation>
    </message>
    <message>
        <source>E&amp;mpresa</source>
        <translation>E&amp;mpresa</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <source>Atendidas</source>
        <translation>Atendidas</translation>
    </message>
    <message>
        <source>Não Atendidas</source>
        <translation>No Atendidas</translation>
    </message>
    <message>
        <source>Busca requisições solicitadas</source>
        <translation>Busca las requisiciones solicitadas</translation>
    </message>
    <message>
        <source>Ano</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Requisição</source>
        <translation>Requisición</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Observações</source>
        <translation>Observaciones</translation>
    </message>
    <message>
        <source>Solicitante</source>
        <translation>Solicitante</translation>
    </message>
    <message>
        <source>Movimentação</source>
        <translation>Movimiento</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Atenção! Não é possivel excluir uma requisição que foi feita de forma automática</source>
        <translation>¡Atención! No es posible excluir una requisición hecha de forma automática</translation>
    </message>
</context>
<context>
    <name>TF_FiltroGlobal</name>
    <message>
        <source>Igual</source>
        <translation>Igual</translation>
    </message>
    <message>
        <source>Valor igual a</source>
        <translation>Valor igual a</translation>
    </message>
    <message>
        <source>Diferente</source>
        <translation>Diferente</translation>
    </message>
    <message>
        <source>Diferente de</source>
        <translation>Diferente de</translation>
    </message>
    <message>
        <source>Menor</source>
        <translation>Menor</translation>
    </message>
    <message>
        <source>Menor que</source>
        <translation>Menor que</translation>
    </message>
    <message>
        <source>Maior</source>
        <translation>Mayor</translation>
    </message>
    <message>
        <source>Maior que</source>
        <translation>Mayor que</translation>
    </message>
    <message>
        <source>Menor ou Igual</source>
        <translation>Menor o igual</translation>
    </message>
    <message>
        <source>Menor ou igual a</source>
        <translation>Menor o igual a</translation>
    </message>
    <message>
        <source>Maior ou Igual</source>
        <translation>Mayor o igual</translation>
    </message>
    <message>
        <source>Maior ou igual a</source>
        <translation>Mayor o igual a</translation>
    </message>
    <message>
        <source>Iniciado por</source>
        <translation>Iniciado por</translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation>Conteniendo</translation>
    </message>
    <message>
        <source>Finalizado por</source>
        <translation>Finalizado por</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>E</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>OU</source>
        <translation>O</translation>
    </message>
    <message>
        <source>Abre Parênteses</source>
        <translation>Abre paréntesis</translation>
    </message>
    <message>
        <source>Fecha Parênteses</source>
        <translation>Cierra paréntesis</translation>
    </message>
    <message>
        <source>Filtro</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancela</translation>
    </message>
    <message>
        <source>Critério de Seleção</source>
        <translation>Criterio de selección</translation>
    </message>
    <message>
        <source>Classificação</source>
        <translation>Clasificación</translation>
    </message>
    <message>
        <source>&amp;Limpar</source>
        <translation>&amp;Limpiar</translation>
    </message>
    <message>
        <source>&amp;Restaurar</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>Critério</source>
        <translation>Criterio</translation>
    </message>
    <message>
        <source>Campos disponíveis</source>
        <translation>Campos disponibles</translation>
    </message>
    <message>
        <source>Classificar por</source>
        <translation>Clasificar por</translation>
    </message>
    <message>
        <source>&amp;Adiciona &gt;&gt;</source>
        <translation>&amp;Agrega &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Remove</source>
        <translation>&lt;&lt; &amp;Quita</translation>
    </message>
    <message>
        <source>Decrescente</source>
        <translation>Descendente</translation>
    </message>
    <message>
        <source>Operadores</source>
        <translation>Operadores</translation>
    </message>
    <message>
        <source>Erro no filtro!
Verifique se o CRITÉRIO DE SELEÇÃO não possui erros.
</source>
        <translation>¡Error en el filtro!
Verifique si el CRITERIO DE SELECCIÓN no tiene errores.
</translation>
    </message>
    <message>
        <source>Data Inválida!
Estilo válido : DD/MM/AAAA</source>
        <translation>¡Fecha inválida!
Estilo válido : DD/MM/AAAA</translation>
    </message>
    <message>
        <source>Selecione um campo disponível!</source>
        <translation>¡Seleccione un campo disponible!</translation>
    </message>
    <message>
        <source>Valor Inicial</source>
        <translation>Valor inicial</translation>
    </message>
    <message>
        <source>Valor Final</source>
        <translation>Valor final</translation>
    </message>
</context>
<context>
    <name>requisition::TF_Requisicao_Material_Novo_Detalhe</name>
    <message>
        <source>Detalhe da Saída de Material</source>
        <translation>Detalle de la Salida de Material</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <source>Imprime Documento</source>
        <translation>Imprime documento</translation>
    </message>
    <message>
        <source>Requisição</source>
        <translation>Requisición</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Solicitante</source>
        <translation>Solicitante</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Observações</source>
        <translation>Observaciones</translation>
    </message>
    <message>
        <source>Movimentação</source>
        <translation>Movimiento</translation>
    </message>
    <message>
        <source>Ordem Serviço (Frotas)</source>
        <translation>Orden de servicio (Flota)</translation>
    </message>
    <message>
        <source>Ordem Serviço (Man. Ind.)</source>
        <translation>Orden de servicio (Mant. Ind.)</translation>
    </message>
    <message>
        <source>Ordem de Produção</source>
        <translation>Orden de producción</translation>
    </message>
    <message>
        <source>Documento Integração</source>
        <translation>Documento de integración</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Agrega</translation>
    </message>
    <message>
        <source>E&amp;stoque</source>
        <translation>E&amp;xistencias</translation>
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
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Und</source>
        <translation>Und</translation>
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
        <source>Objeto Custo</source>
        <translation>Objeto de costo</translation>
    </message>
    <message>
        <source>Conta Contábil</source>
        <translation>Cuenta contable</translation>
    </message>
    <message>
        <source>Empenho</source>
        <translation>Compromiso</translation>
    </message>
    <message>
        <source>Operação não permitida. O usuário atual não possui permissão de modificar este produto !</source>
        <translation>Operación no permitida. ¡El usuario actual no tiene permiso para modificar este producto!</translation>
    </message>
    <message>
        <source>Não existe Material a ser excluido!</source>
        <translation>¡No existe material para borrar!</translation>
    </message>
    <message>
        <source>Operação não permitida. O usuário atual não possui permissão de excluir este produto !</source>
        <translation>Operación no permitida. ¡El usuario actual no tiene permiso para borrar este producto!</translation>
    </message>
</context>
<context>
    <name>search::ColumnSearchDialog</name>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Mayúsculas</translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation>Mi&amp;núsculas</translation>
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation>&amp;Idéntico</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancela</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Localizar</translation>
    </message>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Localiza un registro</translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation>Conteniendo</translation>
    </message>
    <message>
        <source>Iniciado</source>
        <translation>Iniciado</translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation>Finalizado</translation>
    </message>
</context>
<context>
    <name>search::LookupDialog</name>
    <message>
        <source>Pesquisa </source>
        <translation>Búsqueda </translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancela</translation>
    </message>
    <message>
        <source>&amp;Tabela</source>
        <translation>&amp;Tabla</translation>
    </message>
</context>
<context>
    <name>search::TF_PesquisaGlobal</name>
    <message>
        <source>Modo de Pesquisa:</source>
        <translation>Modo de búsqueda:</translation>
    </message>
    <message>
        <source>Conteúdo</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Considera o conteúdo do campo para executar a pesquisa</source>
        <translation>Considera el contenido del campo para realizar la búsqueda</translation>
    </message>
    <message>
        <source>Iniciado por</source>
        <translation>Iniciado por</translation>
    </message>
    <message>
        <source>Considera o início do campo para executar a pesquisa</source>
        <translation>Considera el inicio del campo para realizar la búsqueda</translation>
    </message>
    <message>
        <source>Finalizado por</source>
        <translation>Finalizado por</translation>
    </message>
    <message>
        <source>Considera o final do campo para executar a pesquisa</source>
        <translation>Considera el final del campo para realizar la búsqueda</translation>
    </message>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancela</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Localizar</translation>
    </message>
    <message>
        <source>Erro no filtro!</source>
        <translation>¡Error en el filtro!</translation>
    </message>
</context>
<context>
    <name>search::TF_PesquisaGlobal5Report</name>
    <message>
        <source>Ativos</source>
        <translation>Activos</translation>
    </message>
    <message>
        <source>Inativos</source>
        <translation>Inactivos</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Seleccionar todos</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Desmarcar todos</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invertir selección</translation>
    </message>
    <message>
        <source>Informe uma das situações, "Ativo" ou "Inativo" !</source>
        <translation>¡Informe una de las situaciones, "Activo" o "Inactivo"!</translation>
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
<context>
    <name>PageFrameReport</name>
    <message>
        <source>Título do Relatório</source>
        <translation>Título del Informe</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <source>Página:</source>
        <translation>Página:</translation>
    </message>
</context>
<context>
    <name>TF_Relatorio_Default5</name>
    <message>
        <source>Visualização</source>
        <translation>Vista previa</translation>
    </message>
</context>
<context>
    <name>errors::InconsistencyReport</name>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Relação Inconsistências Contabilização</source>
        <translation>Relación de Inconsistencias de Contabilización</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <source>Período:</source>
        <translation>Período:</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <source>Pag.:</source>
        <translation>Pág.:</translation>
    </message>
</context>
<context>
    <name>errors::TF_Erro</name>
    <message>
        <source>A contabilização on-line recusou a operação. Verifique as inconsistências contábeis.</source>
        <translation>La contabilización en línea rechazó la operación. Verifique las inconsistencias contables.</translation>
    </message>
    <message>
        <source>Este material já foi incluído nesta requisição.</source>
        <translation>Este material ya fue incluido en esta requisición.</translation>
    </message>
    <message>
        <source>Já existe uma requisição com este ano e número.</source>
        <translation>Ya existe una requisición con este año y número.</translation>
    </message>
    <message>
        <source>Registro já cadastrado. Verifique os dados informados.</source>
        <translation>Registro ya registrado. Verifique los datos informados.</translation>
    </message>
    <message>
        <source>Campo obrigatório não informado.</source>
        <translation>Campo obligatorio no informado.</translation>
    </message>
    <message>
        <source>O texto informado é maior do que o campo permite.</source>
        <translation>El texto informado es más largo de lo que el campo permite.</translation>
    </message>
    <message>
        <source>O número informado é maior do que o campo permite.</source>
        <translation>El número informado es mayor de lo que el campo permite.</translation>
    </message>
    <message>
        <source>Valor não permitido para o campo.</source>
        <translation>Valor no permitido para el campo.</translation>
    </message>
    <message>
        <source>Registro relacionado não cadastrado.</source>
        <translation>Registro relacionado no registrado.</translation>
    </message>
    <message>
        <source>Este registro possui dependências e não pode ser excluído ou alterado.</source>
        <translation>Este registro tiene dependencias y no puede ser eliminado ni modificado.</translation>
    </message>
    <message>
        <source>O usuário atual não possui permissão para esta operação.</source>
        <translation>El usuario actual no tiene permiso para esta operación.</translation>
    </message>
    <message>
        <source>A operação conflitou com a de outro usuário e foi desfeita. Tente novamente.</source>
        <translation>La operación entró en conflicto con la de otro usuario y fue deshecha. Intente nuevamente.</translation>
    </message>
    <message>
        <source>O registro está sendo alterado por outro usuário. Tente novamente.</source>
        <translation>El registro está siendo modificado por otro usuario. Intente nuevamente.</translation>
    </message>
    <message>
        <source>A conexão com o banco de dados foi perdida. Os dados informados continuam na tela; tente novamente.</source>
        <translation>Se perdió la conexión con la base de datos. Los datos informados siguen en la pantalla; intente nuevamente.</translation>
    </message>
    <message>
        <source>Campo: %1</source>
        <translation>Campo: %1</translation>
    </message>
</context>
<context>
    <name>ui::FieldLink</name>
    <message>
        <source>&apos;%1&apos; não é uma data válida para %2.</source>
        <translation>&apos;%1&apos; no es una fecha válida para %2.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é um número válido para %2.</source>
        <translation>&apos;%1&apos; no es un número válido para %2.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não cabe em %2: até %3 dígitos, sem casas decimais.</source>
        <translation>&apos;%1&apos; no cabe en %2: hasta %3 dígitos, sin decimales.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não cabe em %2: até %3 dígitos inteiros e %4 casas decimais.</source>
        <translation>&apos;%1&apos; no cabe en %2: hasta %3 dígitos enteros y %4 decimales.</translation>
    </message>
</context>
<context>
    <name>report::ReportPainter</name>
    <message>
        <source>Não foi possível iniciar a impressão</source>
        <translation>No fue posible iniciar la impresión</translation>
    </message>
</context>
<context>
    <name>report::ReportPreview</name>
    <message>
        <source>Salvar em PDF</source>
        <translation>Guardar en PDF</translation>
    </message>
    <message>
        <source>Documento PDF (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>requisition::TF_Imprime_Requisicao_Manual</name>
    <message>
        <source>Data :</source>
        <translation>Fecha :</translation>
    </message>
    <message>
        <source>Solicitante :</source>
        <translation>Solicitante :</translation>
    </message>
    <message>
        <source>Documento :</source>
        <translation>Documento :</translation>
    </message>
    <message>
        <source>Observações :</source>
        <translation>Observaciones :</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Obj. Custo</source>
        <translation>Obj. Costo</translation>
    </message>
    <message>
        <source>Almox.</source>
        <translation>Almac.</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Un.</source>
        <translation>Un.</translation>
    </message>
    <message>
        <source>Quantidade Principal</source>
        <translation>Cantidad Principal</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Total de Itens :</source>
        <translation>Total de Ítems :</translation>
    </message>
    <message>
        <source>Requisição : </source>
        <translation>Requisición : </translation>
    </message>
</context>
<context>
    <name>i18n::GridTexts</name>
    <message>
        <source>&lt;Sem dados para exibir&gt;</source>
        <translation>&lt;Sin datos para mostrar&gt;</translation>
    </message>
    <message>
        <source>Ordem crescente</source>
        <translation>Orden ascendente</translation>
    </message>
    <message>
        <source>Ordem decrescente</source>
        <translation>Orden descendente</translation>
    </message>
    <message>
        <source>Remover ordenação</source>
        <translation>Quitar orden</translation>
    </message>
    <message>
        <source>Colunas</source>
        <translation>Columnas</translation>
    </message>
    <message>
        <source>Contagem</source>
        <translation>Cuenta</translation>
    </message>
</context>
<context>
    <name>search::ColumnTitles</name>
    <message>
        <source>Ativo</source>
        <translation>Activo</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Data Abertura</source>
        <translation>Fecha Apertura</translation>
    </message>
    <message>
        <source>Data Programação</source>
        <translation>Fecha Programación</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Descrição Equipamento</source>
        <translation>Descripción Equipo</translation>
    </message>
    <message>
        <source>Descrição O.P.</source>
        <translation>Descripción O.P.</translation>
    </message>
    <message>
        <source>Descrição O.S.</source>
        <translation>Descripción O.S.</translation>
    </message>
    <message>
        <source>Estoque</source>
        <translation>Existencias</translation>
    </message>
    <message>
        <source>Inativo</source>
        <translation>Inactivo</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Número O.P.</source>
        <translation>Número O.P.</translation>
    </message>
    <message>
        <source>Número O.S.</source>
        <translation>Número O.S.</translation>
    </message>
    <message>
        <source>Objeto Custo</source>
        <translation>Objeto Costo</translation>
    </message>
    <message>
        <source>Odem Serviço</source>
        <translation>Orden Servicio</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Matrícula</translation>
    </message>
</context>
<context>
    <name>BaseForm</name>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Cerra la pantalla</source>
        <translation>Cerra la pantalla</translation>
    </message>
    <message>
        <source>&amp;Salir</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Cerrar la pantalla</translation>
    </message>
</context>
</TS>
